/*
 * Strikes the wreck and its rocks with bombs and checks what falls, when the gem is freed and what
 * a restart restores. The fixture lays the course first, because the wreck is built from pointers
 * to the course's rocks. Tests then hit a rock or piece directly, or fly one real bomb, and move
 * the wreck and the player on together frame by frame. Two hooks record the gem: one counts its
 * release, the other keeps a pointer to it once it is down. The last test steps the out-of-bombs
 * watch instead, on the same course and handler.
 */
#include "levels/seaOctopus/Wreck.h"

#include <gmock/gmock.h>

#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/SeaTest.h"
#include "levels/seaOctopus/OutOfBombs.h"
#include "levels/seaOctopus/voyage.h"
#include "platform/physics/Body.h"
#include "sheets/Sheet.h"

namespace romp::seaOctopus {
namespace {

/// The last stretch of the octopus sea on its own: the bombs, the six rocks and the wreck among them.
class WreckTest : public test::SeaTest {
protected:
    // Completing an empty voyage still yields the bombs and the final rocks, so no other stretch
    // has to be laid.
    WreckTest() {
        Log log;
        CoursePlacing placing{.startRange = {300, 300}};
        course.emplace(sea, SeaCourseParams{.insertTo = *layer,
                                            .data = completeVoyage({}, sea.seaBottomY, log),
                                            .placing = placing,
                                            .rocks = octopusRocksLook(rocksSheet),
                                            .bombHandler = handler});
        // Group numbers start at 1 and slots at 0, so rock 5 lands in rocks[4]. The course keeps
        // ownership; these are plain pointers into it.
        for (const auto& object : course->objects()) {
            if (object->row().rockFinalOctopus) rocks[*object->row().groupNum - 1] = static_cast<Rock*>(object.get());
        }
        wreck.emplace(sea, rocksSheet, *layer, rocks,
                      GemHandOver{.onFreed = [this] { ++gemsFreed; },
                                  .onDown = [this](DisplayObject& gem) { gemsDown.push_back(&gem); }});
    }
    /// Which pieces have fallen, by number.
    std::vector<int> fallen() const {
        // Sorted because the tests compare whole vectors, where {5, 3} would not equal {3, 5}.
        std::vector<int> numbers;
        for (const auto& piece : wreck->pieces()) {
            if (piece->state() == SeaState::Shattered) numbers.push_back(piece->number());
        }
        std::ranges::sort(numbers);
        return numbers;
    }
    Rock& rock(int number) const { return *rocks.at(number - 1); }
    /// A bomb's strike on one of the final rocks or on a piece of the wreck.
    void shoot(bool isRock, int number) {
        if (isRock) {
            rock(number).hitByBomb({});
        } else {
            wreck->piece(number).hitByBomb({});
        }
    }
    /// The wreck and its rocks as a restart leaves them, and no gem counted.
    void putBackWhole() {
        // The wreck and the rocks are reset separately: a rock left shot would spoil the next case
        // in a loop.
        wreck->reset();
        for (Rock* each : rocks)
            each->reset();
        gemsFreed = 0;
        gemsDown.clear();
    }
    // Time is rounded up to whole frames of a thirtieth of a second: step(50) runs two frames,
    // step(70) three.
    void step(double ms) {
        for (double waited = 0; waited < ms; waited += 1000.0 / 30) {
            wreck->step(0);
            player.tick();
        }
    }
    // The gem is looked up as the first child of piece 1's group, so this relies on the sail being
    // a group with the gem at its front.
    bool gemInSight() const {
        const DisplayObject& gem = *static_cast<Group&>(*wreck->piece(1).display()).children().front();
        return gem.alpha == 1;
    }

    Sheet rocksSheet{runtime, "s_sea_rocks_octopus_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{sea, *inventory};
    std::optional<SeaCourse> course;
    std::array<Rock*, kFinalRocks> rocks{};
    // Declared after the course and the rocks, so it is destroyed before the objects it points to.
    std::optional<Wreck> wreck;
    std::vector<DisplayObject*> gemsDown;
    int gemsFreed = 0;
};

TEST_F(WreckTest, ShootingARockOrAPieceBringsDownWhatItHolds) {
    struct Case {
        const char* shot;
        bool isRock;
        int number;
        std::vector<int> falls;
    };
    // Hitting piece 5 takes piece 3 with it, rock 5 holds the sail (piece 1), and rock 1 alone
    // holds nothing.
    const Case cases[] = {
        {"piece 4", false, 4, {4}}, {"piece 6", false, 6, {6}}, {"piece 5", false, 5, {3, 5}},
        {"rock 2", true, 2, {2}},   {"rock 1", true, 1, {}},    {"rock 5", true, 5, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        shoot(c.isRock, c.number);
        step(200);
        EXPECT_EQ(fallen(), c.falls);
        step(1000);
        EXPECT_EQ(gemsDown.size(), c.falls == std::vector{1} ? 1u : 0u) << "only the sail frees the gem";
        putBackWhole();
        EXPECT_THAT(fallen(), testing::IsEmpty());
    }
}

TEST_F(WreckTest, AShotBlowsAPieceOffAtOnceWhileWhatItKnocksLooseFallsAMomentLater) {
    // A piece counts as flying once its body is dynamic; one without a body does not.
    const auto flying = [&](int number) {
        const Body* body = wreck->piece(number).display()->body();
        return body && body->type() == BodyType::Dynamic;
    };
    // Pieces are numbered from 1, so 0 in the last two fields means that none is expected.
    struct Case {
        const char* shot;
        bool isRock;
        int number;
        int struck;
        int knockedLoose;
    };
    const Case cases[] = {
        {"piece 4", false, 4, 4, 0},
        {"piece 5", false, 5, 5, 3},
        {"rock 2", true, 2, 0, 2},
        {"rock 5", true, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        shoot(c.isRock, c.number);
        // One step of the wreck without a player tick: the struck piece must be loose before any
        // time passes.
        wreck->step(0);
        if (c.struck) {
            EXPECT_TRUE(flying(c.struck)) << "at once";
        }
        if (c.knockedLoose) {
            // Two frames, then three more, so the delay has to end after the second frame and by
            // the fifth.
            step(50);
            EXPECT_FALSE(flying(c.knockedLoose)) << "not yet";
            step(70);
            EXPECT_TRUE(flying(c.knockedLoose));
        }
        EXPECT_EQ(gemsFreed, c.knockedLoose == 1 ? 1 : 0) << "the gem rises as soon as the sail is knocked loose";
        step(1000);
        putBackWhole();
    }
}

TEST_F(WreckTest, TheGemRisesInFullSightAndReachesTheLevelOnceHoweverOftenTheSailIsHit) {
    rock(5).hitByBomb({});
    step(100);
    EXPECT_TRUE(wreck->gemFreed());
    EXPECT_TRUE(gemsDown.empty()) << "it rises first";
    // The sail is already loose here; neither a second fall nor a direct hit may release the gem
    // again.
    wreck->piece(1).fall();
    wreck->piece(1).hitByBomb({});
    step(800);
    EXPECT_TRUE(gemInSight());
    EXPECT_EQ(gemsDown.size(), 1u);
    EXPECT_EQ(gemsFreed, 1);
}

TEST_F(WreckTest, AFallenPieceIgnoresFurtherBombsAndARestartPutsTheWreckBackWhole) {
    WreckPiece& sixth = wreck->piece(6);
    const Point place = sixth.display()->position();
    // With the rocks before it shot away, a real bomb flies into the sixth piece's outline.
    for (int number : {3, 4, 6})
        rock(number).hitByBomb({});
    // The cast to a reference throws if the object at index 2 is not a bomb, so a changed course
    // order shows up here.
    Bomb& bomb = dynamic_cast<Bomb&>(*course->objects().at(2));
    bomb.collect();
    ASSERT_EQ(handler.useFireBomb(), &bomb);
    bomb.fire(place - Point{300, 60});
    // The condition steps the wreck itself, so each poll also moves the wreck on.
    ASSERT_TRUE(waitFor([&] {
        wreck->step(0);
        return sixth.state() == SeaState::Shattered;
    }));
    step(500);
    EXPECT_NE(sixth.display()->position(), place) << "it is blown off";
    // Smoke or a wave would add a child to one of these groups. No frame runs between the two
    // counts, so only the hit could change the sum.
    const int shown = layer->numChildren() + stage.numChildren();
    sixth.hitByBomb({});
    EXPECT_EQ(layer->numChildren() + stage.numChildren(), shown) << "no second smoke or wave for a fallen piece";
    // Piece 5 brings down 3, rock 5 brings down 1, and the bomb already took 6; the repeated hit
    // adds nothing.
    wreck->piece(5).hitByBomb({});
    wreck->piece(5).hitByBomb({});
    rock(5).hitByBomb({});
    step(1500);
    EXPECT_EQ(fallen(), (std::vector{1, 3, 5, 6})) << "the fifth rock still stood";

    // Reset by hand rather than with putBackWhole(), which would also clear gemsDown and with it
    // the count checked at the end.
    wreck->reset();
    for (Rock* each : rocks)
        each->reset();
    EXPECT_THAT(fallen(), testing::IsEmpty());
    EXPECT_EQ(sixth.display()->position(), place);
    EXPECT_EQ(sixth.display()->alpha, 1);
    ASSERT_TRUE(sixth.display()->body());
    EXPECT_TRUE(sixth.isBombTarget()) << "and can be hit again";
    EXPECT_FALSE(wreck->gemFreed()) << "the gem is back in the sail";
    EXPECT_TRUE(gemInSight());
    EXPECT_EQ(gemsDown.size(), 1u) << "the gem that had reached the level stays counted once";
}

TEST_F(WreckTest, WithNoBombHeldOrInTheAirAtTheWreckTheVoyageGoesBackAMomentLater) {
    int wentBack = 0;
    OutOfBombs watch(runtime.timers(), handler, course->objects(), [&] { ++wentBack; });
    const auto watchFor = [&](double ms, bool atWreck) {
        for (double waited = 0; waited < ms; waited += 1000.0 / 30) {
            watch.step(atWreck);
            player.tick();
        }
    };
    Bomb& bomb = dynamic_cast<Bomb&>(*course->objects().at(2));
    bomb.collect();
    watchFor(3000, true);
    EXPECT_EQ(wentBack, 0) << "while a bomb is held";

    // Fired high and far from the rocks, it is a while in the air before it sinks.
    ASSERT_EQ(handler.useFireBomb(), &bomb);
    bomb.fire({-3000, sea.seaBottomY - 600});
    // A bomb is taken to be in the air for as long as its body is active.
    const auto inTheAir = [&] { return bomb.display()->body()->isActive(); };
    watchFor(300, true);
    ASSERT_TRUE(inTheAir());
    EXPECT_EQ(wentBack, 0) << "while it flies";
    // watchFor(1) runs a single frame, so the loop stops within a frame of the bomb sinking. The
    // cap of 300 lets a bomb that stays up fail the assertion below instead of hanging the test.
    for (int ticks = 0; inTheAir() && ticks < 300; ++ticks)
        watchFor(1, true);
    ASSERT_FALSE(inTheAir());

    watchFor(1000, true);
    watchFor(3000, false);
    EXPECT_EQ(wentBack, 0) << "the gem came down, or the ship left the wreck, before the moment was up";
    // Leaving the wreck must start the wait afresh: had the earlier 1000 ms been kept, these 1400
    // would make 2400 and the voyage would have gone back. The next 200 bring the fresh wait to
    // about 1600, and it ends once.
    watchFor(1400, true);
    EXPECT_EQ(wentBack, 0);
    watchFor(200, true);
    EXPECT_EQ(wentBack, 1);
}

}  // namespace
}  // namespace romp::seaOctopus
