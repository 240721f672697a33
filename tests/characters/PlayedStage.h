#pragma once

#include "characters/CharacterStage.h"
#include "playtest/driver/Player.h"

namespace romp {

/// A stage with the levels' physics and a player's finger. Its test must log no problem.
class PlayedStage : public CharacterStage {
protected:
    explicit PlayedStage(const CastSetting& setting = kTreasureCaveCast);
    void TearDown() override;

    /// Ends the cast and all else on the stage, as leaving a level does, and expects that nothing outlives them.
    void closeLevel();
    bool hears(std::string_view fileNamePart);
    /// Ticks until the character's reaction plays that frame.
    void tickToFrame(const Character& character, int frame);

    Player player{runtime};

private:
    int objectsWhenEmpty_;
};

}  // namespace romp
