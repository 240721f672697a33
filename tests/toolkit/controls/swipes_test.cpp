/*
 * Plays finger movements over a large box and checks what two swipe listeners report. The first
 * turns the distance from the start into signed steps and sends an event when the step changes;
 * the second turns an upward swipe into strengths from 0 to 1. The fixtures collect the reports in
 * vectors, which helpers clear before a movement, so that a test compares just the reports of that
 * movement.
 */
#include <gmock/gmock.h>

#include "support/ToolkitTest.h"
#include "toolkit/controls/SimpleSwipeListener.h"
#include "toolkit/controls/SwipeListener.h"

namespace romp {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using ChangeType = SwipeStateEvent::ChangeType;

constexpr Point kStart{1000, 1000};

class SwipeTest : public test::ToolkitTest {
protected:
    SwipeTest() {
        // Counts the touches that get past the listener. The count is above zero, so the handler
        // answers true and takes the touch.
        below->onTouch([this](const TouchEvent&) { return ++eventsBelow; });
    }

    void listen(SwipeParams p) {
        p.onStateChange = [this](const SwipeStateEvent& event) { events.push_back(event); };
        swipe = controls::addSwipeListener(area, std::move(p));
    }

    /// Moves through the offsets from the start, and answers the horizontal steps that were reported.
    std::vector<int> stepsAlong(std::initializer_list<double> offsets) {
        player.down(kStart);
        // Drops the event of the touch itself, so that only moves are answered.
        events.clear();
        for (const double offset : offsets)
            player.move(kStart + Point{offset, 0});
        // Collected before the finger lifts, so the closing event is not among the steps but stays
        // in events for the test to look at.
        std::vector<int> steps;
        for (const auto& event : events)
            steps.push_back(event.stepX);
        player.up(kStart);
        return steps;
    }

    const SwipeAxis walking{.sensitivity = 450, .steps = {0.13, 0.6}};
    // Has to be declared before area: members are initialised in this order, and the box added
    // later lies on top and gets the touches first.
    Ref<Rectangle> below = addBox(kStart, 3000);
    Ref<Rectangle> area = addBox(kStart, 3000);
    int eventsBelow = 0;
    Ref<SwipeListener> swipe;
    std::vector<SwipeStateEvent> events;
};

TEST_F(SwipeTest, ReportsEachChangeOfStep) {
    listen({.axisX = walking});
    // The thresholds are 450 * 0.13 = 58.5 and 450 * 0.6 = 270. So 1 and 50 are both step 1 and
    // give one event, 100 and 200 are step 2, and 300 is step 3.
    EXPECT_THAT(stepsAlong({1, 50, 100, 200, 300}), ElementsAre(1, 2, 3));
    EXPECT_THAT(stepsAlong({-1, -50, -100, -300}), ElementsAre(-1, -2, -3));
    EXPECT_EQ(events.back().changeType, ChangeType::Ended);
    EXPECT_EQ(eventsBelow, 0);
}

TEST_F(SwipeTest, ADragOfExactlyAThresholdReachesItEitherWay) {
    // The gold cave's pan and the pirates' walk, each a unit short of a threshold and right on it.
    const struct {
        SwipeAxis axis;
        double threshold;
        int stepAt;
    } cases[] = {{{.sensitivity = 450, .steps = {0.1, 0.4}}, 45, 2},
                 {{.sensitivity = 450, .steps = {0.1, 0.4}}, 180, 3},
                 {walking, 58.5, 2},
                 {walking, 270, 3}};
    for (const auto& [axis, threshold, stepAt] : cases) {
        SCOPED_TRACE(threshold);
        listen({.axisX = axis});
        for (const int way : {1, -1}) {
            EXPECT_THAT(stepsAlong({way * (threshold - 1)}), ElementsAre(way * (stepAt - 1)));
            // A threshold belongs to the higher step. Fractions such as 0.13 have no exact double,
            // so a plain comparison of 58.5 / 450 with the step could miss by a rounding error.
            EXPECT_THAT(stepsAlong({way * threshold}), ElementsAre(way * stepAt));
        }
    }
}

TEST_F(SwipeTest, ATurnDropsTheOvershootOrWithInstantSwitchAllOfTheWay) {
    listen({.axisX = walking});
    // The last step is -1 although the finger is still 40 to the right of where it went down:
    // going far past the last threshold has moved the point that distances are measured from.
    EXPECT_THAT(stepsAlong({10, 600, 500, 310, 40}), ElementsAre(1, 3, 2, -1));

    SwipeAxis axis = walking;
    axis.instantSwitch = InstantSwitch::ToNegative;
    listen({.axisX = axis});
    // The way back is measured from the turn at 300, so 200 is 100 to the left and gives -2. The
    // move back up to 220 reports nothing, since only a turn to the negative side is instant here.
    EXPECT_THAT(stepsAlong({300, 290, 280, 200, 210, 220}), ElementsAre(3, -1, -2));
    axis.instantSwitch = InstantSwitch::Always;
    listen({.axisX = axis});
    // Now both turns are instant. The 10 back to 290 reports nothing yet, 200 gives -2, and the
    // way up from 200 gives 1.
    EXPECT_THAT(stepsAlong({10, 300, 290, 200, 210, 220}), ElementsAre(1, 3, -2, 1));
}

TEST_F(SwipeTest, AQuickRiseFiresAndASlowOneDoesNot) {
    listen({.axisY = SwipeAxis{.instantSwitch = InstantSwitch::Always, .fromStartEvent = FromStartEvent{300, -100}}});
    const auto firingsIn = [&](double rise, double ms) {
        events.clear();
        player.drag(kStart, kStart - Point{0, rise}, ms);
        return std::ranges::count_if(events, &SwipeStateEvent::yFromStartEventTriggered);
    };
    EXPECT_EQ(firingsIn(200, 200), 1);
    // One swipe may fire repeatedly, and speed decides: 600 in 400 ms is 1.5 per ms and fires five
    // times, while the same 600 in 3000 ms is 0.2 per ms and does not fire. Up is towards smaller
    // y, so a negative rise goes down.
    EXPECT_EQ(firingsIn(600, 400), 5);
    EXPECT_EQ(firingsIn(600, 3000), 0);
    EXPECT_EQ(firingsIn(-600, 400), 0);
}

TEST_F(SwipeTest, ARefusalEndsTheSwipeAndLetsTouchesPass) {
    bool allowed = true;
    listen({.axisX = walking, .checkAllowed = [&] { return allowed; }});
    player.down(kStart);
    // The permission is asked again during the swipe, not just at its start, so withdrawing it
    // closes the swipe with an Ended event at the next move.
    allowed = false;
    player.move({1100, 1000});
    EXPECT_FALSE(swipe->getIsSwipeOngoing());
    EXPECT_EQ(events.back().changeType, ChangeType::Ended);
    player.up({1100, 1000});
    EXPECT_EQ(eventsBelow, 1);
}

TEST_F(SwipeTest, ASecondFingerSwipesAloneWhileTheFirstMovesOnAndLifts) {
    listen({.axisX = walking});
    player.down(kStart, 1);
    player.move(kStart + Point{400, 0}, 1);
    const Point second = kStart - Point{500, 0};
    player.down(second, 2);
    // Whatever the change of fingers reported is dropped here; the steps below come from the moves
    // alone.
    events.clear();
    // By turns, the first finger on to the right and the second to the left.
    for (int k = 1; k <= 8; ++k) {
        player.move(kStart + Point{400 + 20.0 * k, 0}, 1);
        player.move(second - Point{40.0 * k, 0}, 2);
    }
    player.up(kStart + Point{560, 0}, 1);
    player.move(second - Point{400, 0}, 2);
    EXPECT_TRUE(swipe->getIsSwipeOngoing());
    std::vector<int> steps;
    for (const auto& event : events)
        steps.push_back(event.stepX);
    // The second finger is measured from its own start: 40 to the left is step -1, 80 is -2 and
    // 280 is -3. The first finger's moves to the right add no event in between, and its lift does
    // not end the swipe.
    EXPECT_THAT(steps, ElementsAre(-1, -2, -3));

    player.up(second - Point{400, 0}, 2);
    EXPECT_FALSE(swipe->getIsSwipeOngoing());
    EXPECT_EQ(events.back().changeType, ChangeType::Ended);
}

TEST_F(SwipeTest, RemovalIsSilentAndCanBeUndone) {
    int removals = 0;
    listen({.axisX = walking, .onRemove = [&] { ++removals; }});
    player.down(kStart);
    swipe->removeSwipeListener(true);
    swipe->removeSwipeListener(true);
    player.up(kStart);
    // The one event is that of the touch. Removal in mid-swipe sends no Ended, and the second
    // removal does not run onRemove again.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(removals, 1);
    swipe->startSwipeListener();
    EXPECT_THAT(stepsAlong({100}), ElementsAre(2));
}

class SimpleSwipeTest : public test::ToolkitTest {
protected:
    void listen(SimpleSwipeParams p) {
        p.action = [this](double strength) { strengths.push_back(strength); };
        p.onCancel = [this] { ++cancels; };
        swipe = controls::addSimpleSwipeListener(area, std::move(p));
    }

    /// Moves through the heights above the start, rests, lifts the finger and answers the strengths.
    std::vector<double> rise(std::initializer_list<double> heights, double pauseMs = 0, double restMs = 0) {
        strengths.clear();
        player.down(kStart);
        player.wait(pauseMs);
        for (const double height : heights)
            player.move(kStart - Point{0, height});
        player.wait(restMs);
        // Reads the last height, so the list must not be empty.
        player.up(kStart - Point{0, *std::rbegin(heights)});
        return strengths;
    }

    Ref<Rectangle> area = addBox(kStart, 3000);
    Ref<SimpleSwipeListener> swipe;
    std::vector<double> strengths;
    int cancels = 0;
};

TEST_F(SimpleSwipeTest, BySpeedEveryMoveAboveTheLeastHeightCounts) {
    listen({});
    // The strength comes from the climb since the previous move: 20 gives 0.5, 3 gives 0 and 40
    // gives 1. The first move, to 40, is still too low to count.
    EXPECT_THAT(rise({40, 60, 63, 103}), ElementsAre(0.5, 0, 1));
    EXPECT_THAT(rise({-60, 61}), ElementsAre(1));
    // After the long pause the time is up, so the first move that counts is also the last.
    EXPECT_THAT(rise({100, 200}, 500), ElementsAre(1));
    listen({.timeOut = std::nullopt, .maxDist = 250, .releaseOnMaxDist = true});
    // With no time limit the pause does no harm. 300 is past maxDist, so it still counts but ends
    // the swipe, and 400 is ignored.
    EXPECT_EQ(rise({100, 200, 300, 400}, 500).size(), 3u);
    EXPECT_EQ(cancels, 0);
}

TEST_F(SimpleSwipeTest, ByHeightTheEndCountsOnlyWhileTheFingerClimbs) {
    listen({.method = SwipeMethod::DistFromStart, .timeOut = std::nullopt, .minDist = 25, .maxDist = 400});
    const auto near = [](double value) { return DoubleNear(value, 1e-3); };
    // The strength is the share of the way from minDist to maxDist: (100 - 25) / 375 = 0.2 and
    // (200 - 25) / 375 = 0.467. The small step to 105 gives no report of its own. The lift repeats
    // the last value, as the finger was still climbing.
    EXPECT_THAT(rise({100, 105, 200}), ElementsAre(near(0.2), near(0.467), near(0.467)));
    // After a rest of 100 ms the lift adds nothing, so only the move is left.
    EXPECT_THAT(rise({200}, 0, 100), ElementsAre(near(0.467)));
    EXPECT_THAT(rise({500, 700}), ElementsAre(1));
    EXPECT_THAT(rise({200}, 450), IsEmpty());
    EXPECT_THAT(rise({-200}), IsEmpty());
    // One for each of the five swipes, including those that did report strengths.
    EXPECT_EQ(cancels, 5);
    EXPECT_EQ(runtime.timers().count(), 0);
}

TEST_F(SimpleSwipeTest, ATapIsAFullSwipeUntilTheListenerIsRemoved) {
    listen({.tapEnabled = true});
    player.tap(kStart);
    EXPECT_THAT(strengths, ElementsAre(1));
    swipe->removeSimpleSwipeListener();
    player.tap(kStart);
    EXPECT_EQ(strengths.size(), 1u);
    // rise() clears the strengths first, so this looks at the new swipe alone.
    EXPECT_THAT(rise({100}), IsEmpty());
}

}  // namespace
}  // namespace romp
