/*
 * Checks text by its measured size and by the pixels it leaves in a captured frame. Text objects
 * go through the display, while TextLayout is also measured and rasterised on its own for
 * wrapping, bold type, other scripts and bad input.
 */
#include "platform/display/Text.h"

#include "platform/display/DisplayTest.h"
#include "platform/text/TextLayout.h"

namespace romp::test {
namespace {

using TextTest = DisplayTest;

// Gives the bounds of the centres of all pixels whose red is over 127. In a frame 100 wide, index
// 250 is the point (50.5, 2.5). A frame without ink must give a width of 0.
Bounds inkOf(const Bitmap& frame) {
    std::vector<Point> lit;
    for (int i = 0; i < frame.width() * frame.height(); ++i) {
        if (frame.pixels()[i].r > 127) lit.push_back({i % frame.width() + 0.5, i / frame.width() + 0.5});
    }
    return boundsOf(lit);
}

TEST_F(TextTest, MeasuresLikeArialAndFollowsItsChanges) {
    auto text = stage.add<Text>(TextParams{.text = "0123456789", .font = {"Arial"}, .fontSize = 100});
    // Arial's digits are 0.556 em wide, so ten of them at size 100 take 556.
    EXPECT_NEAR(text->width(), 556, 1);
    EXPECT_NEAR(text->height(), 113, 3);
    text->setFontSize(50);
    EXPECT_NEAR(text->width(), 278, 1);
    text->setText("");
    EXPECT_EQ(text->width(), 0);
    EXPECT_EQ(inkOf(display.capture()).width(), 0);

    EXPECT_GT(TextLayout("ahoy", {.bold = true, .size = 50}).width(), TextLayout("ahoy", {.size = 50}).width());
}

TEST_F(TextTest, WrapsAtItsWidthAndAlignsItsLines) {
    const double line = TextLayout("Ahoy", {.size = 50}).height();
    EXPECT_NEAR(TextLayout("Ahoy there, little pirates", {.size = 50, .wrapWidth = 400}).height(), 2 * line, 1);

    const auto inkWith = [&](TextAlign align) {
        stage.removeChildren();
        auto text = stage.add<Text>(TextParams{.text = "HH", .x = 500, .y = 300, .width = 400, .align = align});
        EXPECT_EQ(text->width(), 400);
        return inkOf(display.capture());
    };
    // The text is 400 wide about x = 500, so its box runs from 300 to 700; the tolerance leaves
    // room for the blank edge beside an H.
    EXPECT_NEAR(inkWith(TextAlign::Left).xMin, 300, 5);
    EXPECT_NEAR(inkWith(TextAlign::Right).xMax, 700, 5);
    EXPECT_NEAR(distance(inkWith(TextAlign::Center).centre(), {500, 300}), 0, 3);
}

TEST_F(SmallDisplayTest, TextTakesItsFillAndStaysSharpWhenEnlarged) {
    auto text = stage.add<Text>(TextParams{.text = "I", .x = 501, .y = 501, .fontSize = 100});
    text->fill = {1, 0, 0};
    for (const double scale : {1, 4}) {
        text->xScale = text->yScale = scale;
        const Bitmap frame = display.capture();
        int blurred = 0;
        for (int x = 200; x < 300; ++x)
            blurred += frame.at(x, 250).r > 8 && frame.at(x, 250).r < 247;
        EXPECT_LE(blurred, 2);
        EXPECT_THAT(frame.at(250, 250), Looks(kRed));
    }
}

TEST(TextLayout, OtherScriptsGetRealLettersAndBrokenTextIsHarmless) {
    // A letter that no font has is drawn as a box, which is not one em wide.
    for (const char* pair : {"海盗", "かい", "바다"}) {
        const TextLayout layout(pair, {.size = 100});
        EXPECT_NEAR(layout.width(), 192, 9) << pair;
        EXPECT_FALSE(layout.rasterise(1).pixels.empty());
    }
    // 0xff never occurs in UTF-8, and 0xc3 opens a two-byte letter that is cut off here.
    EXPECT_FALSE(TextLayout("a\xff\xc3", {.size = 40}).rasterise(1).pixels.empty());
    // A line of 5000 letters is far longer than a picture may be, so the picture has to be
    // limited.
    EXPECT_LE(TextLayout(std::string(5000, 'W'), {.size = 40}).rasterise(1).pixels.width(), kMaxPictureSide);
}

}  // namespace
}  // namespace romp::test
