/*
 * Plays sprite sequences tick by tick and compares the events they send, written as one string,
 * with the expected text. The fixture builds a sheet of five frames and a listener that adds a
 * word for the phase, the position and a space to that string. Later tests capture frames to check
 * where trimmed frames stand and that neighbouring frames of a sheet neither mix nor part.
 */
#include "platform/display/Sprite.h"

#include "platform/display/DisplayTest.h"
#include "platform/display/ImageSheet.h"

namespace romp::test {
namespace {

class SpriteTest : public DisplayTest {
protected:
    /// A sprite of a sheet with the frames "f1" to "f5", whose events are written to `heard`.
    Ref<Sprite> addSprite(std::vector<Sequence> sequences) {
        addPicture("sheet.png", 50, 10, kWhite);
        std::vector<SheetFrame> frames;
        for (int i = 0; i < 5; ++i)
            frames.push_back({"f" + std::to_string(i + 1), i * 10, 0, 10, 10});
        auto sheet = std::make_shared<ImageSheet>(runtime, "sheet.png", frames, 50, 10);
        auto sprite = stage.add<Sprite>(sheet, std::move(sequences));
        sprite->spriteListener = [this](const SpriteEvent& event) { note(event); };
        return sprite;
    }

    void note(const SpriteEvent& event) {
        // The phase's value is the index here, so the order must match the enumeration. The second
        // phase, a plain step to another position, is written as its number alone.
        constexpr const char* kPhases[] = {"began", "", "bounce", "loop", "ended"};
        heard += kPhases[static_cast<int>(event.phase)] + std::to_string(event.frame) + " ";
    }

    std::string heard;
};

TEST_F(SpriteTest, SequencesReportEveryPositionAndTakeTheirTime) {
    // Events carry the position in the sequence, not the sheet's frame: 5, 4, 4 is heard as 1, 2,
    // 3. The tick counts fit thirty ticks a second, so 300 takes 9. With bounce, the 400 covers
    // the way there and back, and a time of 20 sends all its events within a single tick.
    const struct {
        Sequence sequence;
        const char* events;
        int ticks;
    } cases[] = {
        {{.frames = {5, 4, 4}, .time = 300, .loopCount = 1}, "began1 2 3 ended3 ", 9},
        {{.frames = {1, 2}, .time = 200, .loopCount = 2}, "began1 2 loop1 2 ended2 ", 12},
        {{.frames = {1, 2, 3}, .time = 400, .loopCount = 1, .bounce = true}, "began1 2 3 bounce2 ended1 ", 12},
        {{.frames = {1, 2, 3, 4, 5}, .time = 20, .loopCount = 1}, "began1 2 3 4 5 ended5 ", 1},
        {{.frames = {3}, .time = 100, .loopCount = 1, .bounce = true}, "began1 ended1 ", 3},
    };
    for (const auto& [sequence, events, ticks] : cases) {
        auto sprite = addSprite({sequence});
        // The second run checks that play() starts an ended sequence afresh.
        for (int run = 0; run < 2; ++run) {
            heard.clear();
            sprite->play();
            // Playing sends nothing by itself; even the first event waits for a tick.
            EXPECT_EQ(heard, "");
            tick(ticks - 1);
            EXPECT_TRUE(sprite->isPlaying()) << events;
            tick();
            EXPECT_FALSE(sprite->isPlaying()) << events;
            EXPECT_EQ(heard, events);
        }
    }
}

TEST_F(SpriteTest, SelectingDoesNotPlayAndPausingKeepsThePlace) {
    auto sprite = addSprite({{.name = "a", .frames = {1}}, {.name = "b", .frames = {3, 4, 5}, .time = 300}});
    sprite->setSequence("b");
    tick(10);
    EXPECT_EQ(sprite->pictureName(), "f3");

    sprite->play();
    tick(4);
    sprite->pause();
    tick(10);
    sprite->play();
    // Four ticks before the pause and two after it make 200 of 300, just enough for the third
    // position. The ten paused ticks count for nothing, and resuming sends no second began.
    tick(2);
    EXPECT_EQ(heard, "began1 2 3 ");

    sprite->setFrame(2);
    EXPECT_EQ(sprite->pictureName(), "f4");
    sprite->timeScale = 3;
    // From position 2, two ticks at triple speed last 200, which is two positions: 3, then the
    // loop back to 1. Setting the frame sent no event of its own.
    tick(2);
    EXPECT_EQ(heard, "began1 2 3 3 loop1 ");
}

TEST_F(SpriteTest, AListenerMaySwitchTheSequenceOrRemoveTheSprite) {
    auto sprite = addSprite({{.name = "pop", .frames = {1, 2}, .time = 10, .loopCount = 1},
                             {.name = "fly", .frames = {3, 4, 5}, .time = 10}});
    sprite->spriteListener = [&](const SpriteEvent& event) {
        note(event);
        if (event.phase == SpriteEvent::Phase::Ended) {
            sprite->setSequence("fly");
            sprite->play();
        } else if (event.frame == 3) {
            // This lets go of the test's reference while the sprite is still inside its own
            // callback. The sprite has to survive until the callback returns, and then send
            // nothing more.
            std::exchange(sprite, nullptr)->removeSelf();
        }
    };
    sprite->play();
    tick(5);
    EXPECT_EQ(heard, "began1 2 ended2 began1 2 3 ");
    // The sheet was held through the sprite, so its texture must go with it.
    EXPECT_EQ(display.textureCount(), 0);
}

TEST_F(SpriteTest, UnknownFramesAndSequencesAreReportedAndHarmless) {
    // Positions in a sheet count from 1, so with five frames both 6 and 0 are unknown. They share
    // one report.
    auto sprite = addSprite({{.frames = {1, 6, 0}, .time = 100}});
    sprite->setSequence("nowhere");
    sprite->play();
    tick();
    display.drawOffscreen();
    EXPECT_THAT(problems(), testing::ElementsAre(testing::HasSubstr("sheet.png"), testing::HasSubstr("nowhere")));
}

TEST_F(SpriteTest, ATrimmedFrameStandsWhereItsUntrimmedImageWould) {
    addPicture("trim.png", 40, 40, [](int x, int y) { return x >= 10 && x < 30 && y >= 5 && y < 15 ? kRed : kGreen; });
    // The frame is the 20 by 10 piece at 10, 5 of the sheet. It stands at 70, 10 within an
    // untrimmed image of 100 by 60.
    const std::vector<SheetFrame> frames{{"gem", 10, 5, 20, 10, 70, 10, 100, 60}};
    auto sprite = stage.add<Sprite>(std::make_shared<ImageSheet>(runtime, "trim.png", frames, 40, 40), 1);
    sprite->setPosition({200, 200});
    sprite->setAnchor(0, 0);
    EXPECT_EQ(sprite->width(), 100);
    EXPECT_EQ(sprite->contentBounds().yMax, 260);
    Bitmap frame = display.capture();
    EXPECT_THAT(frame.at(270, 210), Looks(kRed));
    EXPECT_THAT(frame.at(289, 219), Looks(kRed));
    // Every pixel but those of the trimmed piece stays black, so no green from around it has crept
    // in.
    EXPECT_EQ(std::ranges::count(frame.pixels(), kBlack), 2048 * 1536 - 20 * 10);

    sprite->xScale = -1;
    // Mirrored and doubled, the image runs left from 200 to 0. The piece at 70 to 90 then lies 140
    // to 180 from the anchor, at x 20 to 60.
    sprite->setWidth(200);
    frame = display.capture();
    EXPECT_EQ(sprite->contentBounds().xMin, 0);
    EXPECT_THAT(frame.at(20, 210), Looks(kRed));
    EXPECT_THAT(frame.at(59, 210), Looks(kRed));
    EXPECT_EQ(frame.at(60, 210), kBlack);
}

TEST_F(SmallDisplayTest, HalfSizeFramesNeitherBleedNorLeaveSeams) {
    // A red frame, a gap of one pixel, and green all round.
    addPicture("sheet-x05.png", 16, 16, [](int x, int y) {
        // This is the distance from the centre in square rings: pixels 4 to 11 are red, 3 and 12
        // are clear, and the rest are green.
        const int ring = std::max(std::abs(2 * x - 15), std::abs(2 * y - 15)) / 2;
        return ring < 4 ? kRed : ring == 4 ? Pixel{} : kGreen;
    });
    const auto sheet =
        std::make_shared<ImageSheet>(runtime, "sheet.png", std::vector<SheetFrame>{{"a", 4, 4, 8, 8}}, 16, 16);
    for (const double rotation : {0, 17}) {
        auto row = stage.addGroup({300.7, 300.3});
        row->rotation = rotation;
        row->scale(13.3);
        for (int i = 0; i < 4; ++i)
            row->add<Sprite>(sheet, 1)->x = i * 8;
        EXPECT_EQ(row->width(), 32);

        const Bitmap frame = display.capture();
        // Green means that the sheet's surroundings bled in. A partial red means a blended edge,
        // as at a seam between two sprites.
        const auto isMixed = [](Pixel p) { return p.g > 3 || (p.r > 0 && p.r < 245); };
        EXPECT_EQ(std::ranges::count_if(frame.pixels(), isMixed), 0);
        EXPECT_THAT(frame.at(150, 150), Looks(kRed));
        row->removeSelf();
    }
}

}  // namespace
}  // namespace romp::test
