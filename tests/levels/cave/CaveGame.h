#pragma once

#include <gmock/gmock.h>

#include "levels/LevelGame.h"
#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/cave.h"

namespace romp::test {

/// The whole game, started in the cave. It fails its test if it has logged an error by the time it ends.
class CaveGame : public LevelGame {
public:
    /// Half-size art by default, which loads faster.
    explicit CaveGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768}, BuildSwitches switches = {})
        : LevelGame("a_cave", seed, screen, switches), climber(player()) {}

    walkthrough::MazeClimber climber;
    walkthrough::LavaRunner runner{player()};

    /// Through the maze and behind the curtain, until the run has opened.
    void reachTheRun() {
        climber.climb();
        ASSERT_TRUE(player().waitUntil([&] { return !player().find("floor_piece1").empty(); }, 180'000));
        player().waitUntil([&] { return curtainAlpha() == 0; });
    }

    double curtainAlpha() {
        const auto curtain = player().findOnScreen("cave_curtain");
        return curtain ? curtain->alpha : 0;
    }

    /// The shown posture of the granny that has a body: the one that runs.
    const DisplayObject* runningGranny() {
        const DisplayObject* found = nullptr;
        const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
            if (object.myName == "granny" && object.isVisible && object.body()) found = &object;
            if (const Group* group = const_cast<DisplayObject&>(object).asGroup()) {
                for (const auto& child : group->children())
                    visit(*child);
            }
        };
        visit(runtime().stage());
        return found;
    }

    /// The objects of that name in the display, shown or not.
    int countAll(std::string_view name) {
        int count = 0;
        const std::function<void(const DisplayObject&)> visit = [&](const DisplayObject& object) {
            count += object.myName == name;
            if (const Group* group = const_cast<DisplayObject&>(object).asGroup()) {
                for (const auto& child : group->children())
                    visit(*child);
            }
        };
        visit(runtime().stage());
        return count;
    }

    /// The feet of the character, in content units.
    double feetOf(std::string_view name) {
        const auto found = player().findOnScreen(name);
        return found ? found->y + found->height / 2 : 0;
    }
};

}  // namespace romp::test
