#pragma once

#include "game/GameScene.h"
#include "levels/natives/JungleGame.h"
#include "levels/natives/NativesLevel.h"
#include "levels/natives/chase/Chase.h"
#include "platform/Runtime.h"
#include "platform/scenes/SceneManager.h"
#include "playtest/walkthroughs/chase.h"
#include "playtest/walkthroughs/natives.h"

namespace romp::test {

/// The jungle from the statue's alarm on, reached by touch; a test build gets there by itself.
class ChaseGame : public JungleGame {
public:
    explicit ChaseGame(std::uint64_t seed = 1, PixelSize screen = {1024, 768},
                       BuildSwitches switches = compiledSwitches())
        : JungleGame(seed, screen, switches) {
        if (!switches.testMode) walkthrough::playUpToTheChase(player());
        auto* scene = dynamic_cast<GameScene*>(runtime().scenes().getScene("game"));
        entry_ = scene ? dynamic_cast<natives::ChaseEntry*>(scene->level()) : nullptr;
        if (!entry_) throw PlayerStuck("the jungle has no chase");
        if (!player().waitUntil([&] { return chase().isStarted(); }, 10'000))
            throw PlayerStuck("the statue's alarm never went off");
    }

    const natives::Chase& chase() const { return entry_->chase(); }
    int frameCount() const { return entry_->frameCount(); }

    walkthrough::ChaseRunner runner{player()};

    /// The girl is past the last rock, and the granny's rescue begins.
    bool past() const { return chase().state() >= natives::ChaseState::RunToGranny; }

    bool won() { return app().gameData().getUnlockedLevel() >= 5; }

private:
    natives::ChaseEntry* entry_ = nullptr;
};

}  // namespace romp::test
