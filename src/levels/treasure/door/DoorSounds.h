#pragma once

#include <string>

#include "game/LevelContext.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::treasure {

/// Every sound before the door: the cave's air, the door's machinery, the seven notes and the finale's theme.
class DoorSounds : public SoundsTable {
public:
    explicit DoorSounds(LevelContext& level);

    static std::string noteOf(int gem) { return "note_" + std::to_string(gem); }

    /// The cave's air, looping, when the music is on.
    void playAir();
    /// Calls `onEnd` when the note has played to its end, or at once when it cannot start, as without a sound device.
    void playNote(int gem, Callback onEnd);

private:
    const GameData& gameData_;
};

}  // namespace romp::treasure
