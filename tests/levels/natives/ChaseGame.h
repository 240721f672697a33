#pragma once

#include "game/GameScene.h"
#include "levels/natives/JungleGame.h"
#include "levels/natives/NativesLevel.h"
#include "levels/natives/chase/Chase.h"
#include "platform/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "playtest/walkthroughs/chase.h"

namespace romp::test {

/// The jungle from the statue on: the pirates are walked there by swipe, and the level is told that the statue's alarm
/// has gone, as the statue tells it.
class ChaseGame : public JungleGame {
public:
    /// Left of the statue, along the jungle from where the girl sets off.
    static constexpr double kPastStatueFromStart = 4400 - 38600;

    /// The girl runs past the statue and walks back, so that she stands right of it with the dufus behind her.
    explicit ChaseGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768}) : JungleGame(seed, screen) {
        const double start = placeOf("girl");
        player().down(kSwipeStart);
        player().slide(kSwipeStart, kSwipeStart + Point{-300, 0}, 100);
        player().waitUntil([&] { return placeOf("girl") - start < kPastStatueFromStart; }, 120'000);
        player().up(kSwipeStart + Point{-300, 0});
        player().wait(2000);
        swipe(150, 2500);
        player().wait(2000);
        auto* scene = dynamic_cast<GameScene*>(runtime().scenes().getScene("game"));
        entry_ = scene ? dynamic_cast<natives::ChaseEntry*>(scene->level()) : nullptr;
        if (!entry_) throw PlayerStuck("the jungle has no chase");
        entry_->startChase();
    }

    const natives::Chase& chase() const { return entry_->chase(); }

    walkthrough::ChaseRunner runner{player()};

    /// The girl is past the last rock, and the granny's rescue begins.
    bool past() const { return chase().state() >= natives::ChaseState::RunToGranny; }

    bool won() { return app().gameData().getUnlockedLevel() >= 5; }

private:
    natives::ChaseEntry* entry_ = nullptr;
};

}  // namespace romp::test
