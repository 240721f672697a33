#pragma once

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>

#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "playtest/Game.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"

namespace romp::test {

/// The first object of that name in the tree below `object`, front or back.
inline DisplayObject* named(DisplayObject& object, std::string_view name) {
    if (object.myName == name) return &object;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            if (DisplayObject* found = named(*child, name)) return found;
        }
    }
    return nullptr;
}

/// The first object in the tree below `object` that shows that picture, front or back.
inline DisplayObject* pictureIn(DisplayObject& object, std::string_view picture) {
    if (object.pictureName() == picture) return &object;
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            if (DisplayObject* found = pictureIn(*child, picture)) return found;
        }
    }
    return nullptr;
}

/// How many pixels of the screen let the display's background through, as the next picture would show it.
inline int backgroundGaps(Display& display) {
    // Whatever lets the background through changes with it.
    display.background = {1, 0, 1};
    const Bitmap onPink = display.capture();
    display.background = {0, 1, 0};
    const Bitmap onGreen = display.capture();
    int gaps = 0;
    for (int y = 0; y < onGreen.height(); ++y) {
        for (int x = 0; x < onGreen.width(); ++x)
            gaps += onGreen.at(x, y).g - onPink.at(x, y).g > 25;
    }
    return gaps;
}

/// Goes home from wherever the game is, waits for the leaving to settle, and counts the display objects, bodies and
/// textures that live on. A level that leaves nothing behind brings them back to the same numbers at every leaving.
inline std::array<int, 3> leaveAndCount(Game& game) {
    Runtime& runtime = game.runtime();
    game.app().navigation().backToHome();
    game.player().waitForScene("navHome");
    game.player().wait(3000);
    return {runtime.display().objectCount(), runtime.physics().bodyCount(), runtime.display().textureCount()};
}

/// As leaveAndCount, and the timers still waiting to fire as well: a level with timed moves must stop them all.
inline std::array<int, 4> leaveAndCountWithTimers(Game& game) {
    const auto [objects, bodies, textures] = leaveAndCount(game);
    return {objects, bodies, textures, game.runtime().timers().count()};
}

/// Opens level `level` afresh from wherever the game is, as the map does, and waits for it to show.
inline void comeBackTo(Game& game, int level) {
    game.app().gameData().setCurrentLevel(level);
    game.app().navigation().onLoading();
    game.player().waitForScene("game");
}

/// Leaves by the arrow in the corner, as a player does: twice, unless a win takes the game to the map first; then goes
/// home, to count alike, as leaveAndCountWithTimers.
inline std::array<int, 4> leaveByTheArrowAndCount(Game& game) {
    Player& player = game.player();
    const Point arrow = player.waitFor("backButton").centre();
    player.tap(arrow);
    player.wait(300);
    if (player.scene() == "game") player.tap(arrow);
    EXPECT_TRUE(player.waitUntil([&] { return player.scene() != "game"; }, 5000));
    player.waitUntil([&] { return !game.app().navigation().isChanging(); });
    return leaveAndCountWithTimers(game);
}

/// A moment at which a player may leave a level by the arrow in the corner.
struct LeavingMoment {
    std::string name;
    /// Plays the level, just opened, until the moment has come; answers false if it never came.
    std::function<bool()> playUntilItComes;
};

/// Comes back to level `level` for each moment, plays it until the moment has come, and leaves by the arrow there:
/// each time it must leave the same as when left by the arrow at first, with its song stopped.
inline void expectLeftByTheArrowAtEachMomentLeavesNothingBehind(Game& game, int level, const char* song,
                                                                std::span<const LeavingMoment> moments) {
    const auto atFirst = leaveByTheArrowAndCount(game);
    for (const LeavingMoment& moment : moments) {
        SCOPED_TRACE(moment.name);
        comeBackTo(game, level);
        ASSERT_TRUE(moment.playUntilItComes()) << "the moment never came";
        EXPECT_EQ(leaveByTheArrowAndCount(game), atFirst);
        EXPECT_FALSE(game.player().hears(song));
    }
}

/// Comes back to level `level` twice, leaving it once at once and once well under way: each time it must leave the
/// same as at first, with its song stopped.
inline void expectLeavesNothingBehind(Game& game, int level, const char* song) {
    Player& player = game.player();
    const auto atFirst = leaveAndCountWithTimers(game);
    for (const double ms : {100.0, 9000.0}) {
        comeBackTo(game, level);
        player.wait(ms);
        EXPECT_EQ(leaveAndCountWithTimers(game), atFirst) << ms;
        EXPECT_FALSE(player.hears(song));
    }
}

/// Runs `play` for that long and lifts every finger; answers false if `play` was over sooner.
inline bool playFor(Game& game, double ms, const std::function<void()>& play) {
    struct TimeIsUp {};
    Player& player = game.player();
    const Subscription watch = player.ticked.connect([&player, endMs = player.nowMs() + ms, isUp = false]() mutable {
        if (player.nowMs() >= endMs && !std::exchange(isUp, true)) throw TimeIsUp{};
    });
    try {
        play();
        return false;
    } catch (TimeIsUp) {
        game.runtime().input().cancelAllTouches();
        return true;
    }
}

}  // namespace romp::test
