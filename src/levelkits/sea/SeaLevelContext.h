#pragma once

#include <string_view>

#include "game/LevelContext.h"
#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/ShipSounds.h"
#include "sheets/Sheet.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

/// What makes one sea level's context differ from the other's.
struct SeaLevelSetup {
    SeaLevel level;
    /// The sheet of the course's rocks and of the horizon's.
    std::string_view rocksSheet;
    /// The level's folder, whose `mySounds/` holds its own sounds.
    std::string_view folder;
    SoundsInit sounds;
    SeaFilters filters;
};

/// What all things of a sea level share: its sheets, its sounds and the sea kit's context. The level owns it, and it
/// outlives them. It sets the physics world to the sea's gravity and scale before anything has a body.
struct SeaLevelContext {
    SeaLevelContext(LevelContext& level, const SeaLevelSetup& setup);

    LevelContext& level;
    const Screen& screen;
    /// The ship, sky, water, plants, fish and fog.
    const Sheet mainSheet;
    const Sheet rocksSheet;
    const Sheet crewSheet;
    /// The level's own sounds, with its song as "back_song".
    SoundsTable soundsTable;
    ShipSounds shipSounds;
    SeaContext sea;
};

/// The water's floor line in the object layer, from which the course's heights are measured.
double seaBottomY(const Screen& screen);

}  // namespace romp
