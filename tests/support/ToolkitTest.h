#pragma once

#include <gtest/gtest.h>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"
#include "platform/input/Input.h"
#include "playtest/driver/Player.h"
#include "toolkit/Toolkit.h"

namespace romp::test {

/// A screen on which half-size art is in force.
inline const Device kSmallDevice{.pixelWidth = 1024, .pixelHeight = 768};

/// A headless runtime with the toolkit on it, an empty group on its stage, and a player to wait, touch and drag. It has
/// the game's own resources and the release's switches unless told otherwise.
struct ToolkitRig {
    explicit ToolkitRig(HeadlessOptions options = {}, const BuildSwitches& switches = {})
        : headless(std::move(options)), toolkit(runtime, switches) {
        runtime.input().setMultitouch(true);
    }
    ~ToolkitRig() { runtime.stage().removeChildren(); }

    /// A white square in `world`.
    Ref<Rectangle> addBox(Point position = {}, double size = 100) {
        return world->add<Rectangle>(position.x, position.y, size, size);
    }

    /// The game time that passes until the condition holds, in whole ticks; -1 if it does not come.
    double msUntil(const std::function<bool()>& condition) {
        const double startMs = runtime.nowMs();
        return player.waitUntil(condition) ? runtime.nowMs() - startMs : -1;
    }

    Headless headless;
    Runtime& runtime = headless.runtime();
    Toolkit toolkit;
    Player player{runtime};
    Ref<Group> world = runtime.stage().addGroup();
};

/// The rig as a fixture. It fails the test for any ERROR or WARNING line that the test has not taken.
class ToolkitTest : public testing::Test, public ToolkitRig {
protected:
    explicit ToolkitTest(HeadlessOptions options = {}, const BuildSwitches& switches = {})
        : ToolkitRig(std::move(options), switches) {}

    /// The ERROR and WARNING lines so far, which then count as expected.
    std::vector<std::string> takeErrors() {
        std::vector<std::string> errors = runtime.log().problems();
        runtime.log().clearProblems();
        return errors;
    }

    void TearDown() override { EXPECT_EQ(takeErrors(), std::vector<std::string>{}); }
};

}  // namespace romp::test
