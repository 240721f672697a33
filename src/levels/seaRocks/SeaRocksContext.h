#pragma once

#include "game/LevelContext.h"
#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/ShipSounds.h"
#include "sheets/Sheet.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::seaRocks {

/// What all things of the level share: its sheets, its sounds and the sea kit's context. The level owns it, and it
/// outlives them. It sets the physics world to the sea's gravity and scale before anything has a body.
struct SeaRocksContext {
    explicit SeaRocksContext(LevelContext& level);

    LevelContext& level;
    const Screen& screen;
    /// The ship, sky, water, plants, fish and fog.
    const Sheet mainSheet;
    /// The rocks of the course and of the horizon, and the clouds.
    const Sheet rocksSheet;
    const Sheet crewSheet;
    SoundsTable soundsTable;
    ShipSounds shipSounds;
    SeaContext sea;
};

/// The water's floor line in the object layer, from which the course's heights are measured.
double seaBottomY(const Screen& screen);

}  // namespace romp::seaRocks
