#include <optional>
#include <vector>

#include "levelkits/walking/RunnerControl.h"
#include "support/ToolkitTest.h"

namespace romp {
namespace {

constexpr Point kStart{1000, 1000};

class RunnerControlTest : public test::ToolkitTest {
protected:
    RunnerControlTest() {
        below->onTouch([this](const TouchEvent&) { return ++touchesBelow; });
    }

    RunnerControl& make(RunnerControlParams params) {
        params.onFlickUp = [this] { ++flicks; };
        return control.emplace(surface, std::move(params));
    }

    Ref<Rectangle> below = addBox(kStart, 3000);
    Ref<Rectangle> surface = addBox(kStart, 3000);
    std::optional<RunnerControl> control;
    int touchesBelow = 0;
    int flicks = 0;
};

/// The two ways the levels hold a runner: the jungle's chase runs on touch and only a lifted finger stops it; the lava
/// run waits for the finger to move right, and stops once it comes back to where it started.
const RunnerControlParams kRunsOnTouch{
    .runStep = 0.001, .instantSwitch = InstantSwitch::ToPositive, .runOnTouch = true, .stopWhenBack = false};
const RunnerControlParams kRunsOnMove{};

TEST_F(RunnerControlTest, TheFingerAsksToRunAndToStop) {
    using enum RunWish;
    struct Row {
        const char* name;
        RunnerControlParams params;
        /// After the finger goes down, after it moves right, after it wobbles back a little, after it comes back left
        /// of where it started, after it is lifted.
        std::optional<RunWish> wishes[5];
    };
    const Row rows[] = {
        {"runs on touch", kRunsOnTouch, {Run, Run, Run, Run, Stop}},
        {"runs on move", kRunsOnMove, {std::nullopt, Run, Run, Stop, Stop}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunnerControl& runner = make(row.params);
        EXPECT_EQ(runner.wish(), std::nullopt);
        player.down(kStart);
        EXPECT_EQ(runner.wish(), row.wishes[0]);
        player.move(kStart + Point{40, 0});
        player.move(kStart + Point{80, 0});
        EXPECT_EQ(runner.wish(), row.wishes[1]);
        player.move(kStart + Point{60, 0});
        player.move(kStart + Point{50, 0});
        EXPECT_EQ(runner.wish(), row.wishes[2]);
        player.move(kStart + Point{-80, 0});
        EXPECT_EQ(runner.wish(), row.wishes[3]);
        player.up(kStart + Point{-80, 0});
        EXPECT_EQ(runner.wish(), row.wishes[4]);
        EXPECT_EQ(flicks, 0);
    }
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(RunnerControlTest, OnlyAQuickFlickUpAsksForAJump) {
    const struct {
        const char* name;
        double msBetweenMoves;
        double up;
        int flicks;
    } rows[] = {{"quick and far", 0, 150, 1}, {"quick and short", 0, 60, 0}, {"slow", 80, 150, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        make(kRunsOnMove);
        flicks = 0;
        player.down(kStart);
        // The first move up only turns the finger, from where the rise counts.
        for (int sixth = 1; sixth <= 6; ++sixth) {
            player.move(kStart + Point{0, -row.up * sixth / 6});
            player.wait(row.msBetweenMoves);
        }
        player.up(kStart + Point{0, -row.up});
        EXPECT_EQ(flicks, row.flicks);
        EXPECT_EQ(control->wish(), RunWish::Stop);
    }
}

TEST_F(RunnerControlTest, AControlThatIsGoneLeavesTheSurfaceToTheTouchesBelow) {
    make(kRunsOnTouch);
    control.reset();
    player.down(kStart);
    player.move(kStart + Point{0, -150});
    player.up(kStart + Point{0, -150});
    EXPECT_GT(touchesBelow, 0);
    EXPECT_EQ(flicks, 0);
}

}  // namespace
}  // namespace romp
