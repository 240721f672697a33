#pragma once

#include <gmock/gmock.h>

#include "characters/Characters.h"
#include "game/GameScene.h"
#include "levels/LevelGame.h"
#include "platform/scenes/SceneManager.h"
#include "playtest/Game.h"

namespace romp::test {

/// The whole game, started in the jungle. It fails its test if it has logged an error by the time it ends.
class JungleGame : public LevelGame {
public:
    /// Bare ground, where a swipe touches nothing else.
    static constexpr Point kSwipeStart{1024, 1300};

    /// Half-size art by default, which loads faster.
    explicit JungleGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768},
                        BuildSwitches switches = compiledSwitches())
        : LevelGame("a_natives", seed, screen, switches) {}

    /// Holds the finger that far from where it went down, for that long.
    void swipe(double dx, double ms) {
        const Point end = kSwipeStart + Point{dx, 0};
        player().down(kSwipeStart);
        player().slide(kSwipeStart, end, 100);
        player().wait(ms);
        player().up(end);
    }

    /// One of the pirates.
    Character& character(CharacterType type) {
        auto* scene = dynamic_cast<GameScene*>(runtime().scenes().getScene("game"));
        Character* found = scene ? scene->characters().find(type) : nullptr;
        if (!found) throw PlayerStuck("the jungle has no such character");
        return *found;
    }

    /// Along the jungle, whatever the camera does.
    double placeOf(std::string_view name) { return player().find(name).at(0).x - player().find("floor.jpg").at(0).x; }
};

}  // namespace romp::test
