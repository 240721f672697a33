/*
 * Runs one help hand on the test stage and checks when it shows, where its gestures end and what
 * stops it. showsWithin() boils a stretch of time down to a list of end points, which the tests
 * compare with the expected gestures. A test keeps the Hint in a variable while the help should
 * run, because letting go of the handle stops it.
 */
#include "game/HelpHand.h"

#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

class HelpHandTest : public test::RuntimeTest {
protected:
    bool shows() const { return !player.find("help_hand.png").empty(); }
    /// Where each show of that stretch of time ended.
    std::vector<Point> showsWithin(double ms) {
        std::vector<Point> ends;
        bool showed = false;
        const auto watch = player.ticked.connect([&] {
            // A show is noted on the tick when the hand is first gone, at the position it still
            // reports. One that is still visible when the time is up is left out.
            if (showed && !shows()) ends.push_back(hand.getHelpHandPosition());
            showed = shows();
        });
        player.wait(ms);
        return ends;
    }

    HelpHand hand{stage, true};
};

TEST_F(HelpHandTest, WaitsThenRepeatsUntilAMatchingStop) {
    const Hint hint = hand.startHelp({.x = 10, .y = 20});
    player.wait(4900);
    EXPECT_FALSE(shows());
    // The hint was started without a type, which makes it a tap, so a stop meant for swipes must
    // leave it running.
    hand.stopHelp({.stopType = HelpType::Swipe});
    EXPECT_THAT(showsWithin(12'000), ElementsAre(Point{10, 20}, Point{10, 20}));
    hand.stopHelp({.stopType = HelpType::Tap});
    EXPECT_TRUE(showsWithin(30'000).empty());
}

TEST_F(HelpHandTest, ASwipeKeepsItsEndWhileItsLoopsRun) {
    const Hint hint = hand.startHelp({.x = 500,
                                      .type = HelpType::Swipe,
                                      .subType = HelpDirection::Left,
                                      .firstDelay = 0,
                                      .delay = 500,
                                      .loops = 2,
                                      .onLoop = [] { return HelpLoopAnswer{.x = 300, .y = 70}; },
                                      .onLoopsEnded = note("ended")});
    // The first swipe goes 400 to the left, from 500 to 100. The answer then moves the start to
    // 300 and y to 70, but the end stays at x 100 and does not become -100.
    EXPECT_THAT(showsWithin(9000), ElementsAre(Point{100, 0}, Point{100, 70}));
    EXPECT_THAT(diary, ElementsAre("ended"));
}

TEST_F(HelpHandTest, TheSlingGestureGoesDownAndBackThenRightAndBack) {
    const Hint hint = hand.startHelp({.type = HelpType::SwipeSling, .firstDelay = 0, .loops = 1});
    // Each wait begins where the last one ended, so the four points must be reached in this order.
    for (const Point stop : {Point{0, 400}, Point{}, Point{400, 0}, Point{}}) {
        EXPECT_TRUE(player.waitUntil([&] { return hand.getHelpHandPosition() == stop; }, 800));
    }
}

TEST_F(HelpHandTest, OutlivesAGroupThatItWasLentTo) {
    const auto station = stage.addGroup();
    Hint hint = hand.startHelp({.type = HelpType::SwipeXReturn, .firstDelay = 0, .delay = 100, .group = station.get()});
    player.wait(450);
    // The hand is lent to the station at this moment and must not be lost with it, as the next
    // hint shows.
    station->removeSelf();
    EXPECT_TRUE(showsWithin(3000).empty());
    // The new hint starts before the old handle is replaced, so dropping the old one must not stop
    // it.
    hint = hand.startHelp({.x = 5, .firstDelay = 0, .loops = 1});
    EXPECT_THAT(showsWithin(3000), ElementsAre(Point{5, 0}));
    EXPECT_THAT(player.errors(), testing::IsEmpty());
}

TEST_F(HelpHandTest, AHintsHandleStopsItAndLetsGoOfItsCallbacksButLeavesANewerHintAlone) {
    const auto captured = std::make_shared<int>();
    auto hint = std::make_unique<Hint>(hand.startHelp({.firstDelay = 0,
                                                       .delay = 300,
                                                       .showOnCondition = [captured] { return true; },
                                                       .onLoop = [captured] { return HelpLoopAnswer{}; },
                                                       .onLoopsEnded = [captured] {}}));
    EXPECT_GE(showsWithin(2000).size(), 2u);
    hint.reset();
    // The three callbacks held copies of the pointer; a count of 1 means that the test's own is
    // the last.
    EXPECT_EQ(captured.use_count(), 1) << "the hand still holds a callback of the hint";
    // Lets a show that was under way disappear, so it is not counted below.
    player.wait(200);
    EXPECT_TRUE(showsWithin(3000).empty());

    Hint older = hand.startHelp({.x = 20, .firstDelay = 0, .delay = 300});
    Hint newer = hand.startHelp({.x = 30, .firstDelay = 0, .delay = 300});
    // The older handle is used twice, by an explicit stop and by being replaced, and neither may
    // touch the newer hint.
    older.stop();
    older = Hint();
    EXPECT_THAT(showsWithin(1000), testing::Contains(Point{30, 0}));
    newer = Hint();
    player.wait(200);
    EXPECT_TRUE(showsWithin(3000).empty());
}

}  // namespace
}  // namespace romp
