#pragma once

#include "game/LevelContext.h"
#include "platform/time/Timer.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::natives {

/// The jungle's song and effects, and the forest around them, which changes every few seconds.
class JungleSounds : public SoundsTable {
public:
    explicit JungleSounds(LevelContext& level);

    void playSong();
    /// The forest goes on until the sounds go.
    void startForest();
    /// Stops the forest sound that came in last; the next one comes in at its time.
    void stopLastForestSound();

private:
    void nextForestSound();

    Runtime& runtime_;
    const GameData& gameData_;
    RandomTable<> randTableForestSounds_;
    Timer forestTimer_;
};

}  // namespace romp::natives
