#pragma once

#include "game/LevelContext.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::digging {

enum class Tune { Short, Long };

/// The beach's song and effects, and the tunes that accompany a puzzle.
class BeachSounds : public SoundsTable {
public:
    explicit BeachSounds(LevelContext& level);

    void playSong();
    /// Does nothing while another tune plays.
    void playPuzzleSound(Tune tune);
    void stopPuzzleSound();

private:
    bool isPuzzleSoundPlaying() const { return isSoundPlaying(lastPuzzleSound_); }

    const GameData& gameData_;
    RandomTable<> randTablePuzzleShort_;
    RandomTable<> randTablePuzzleLong_;
    std::string lastPuzzleSound_;
};

}  // namespace romp::digging
