#pragma once

#include "game/LevelContext.h"
#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/ShipSounds.h"
#include "sheets/Sheet.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::seaOctopus {

/// What all things of the octopus sea share: its sheets, its sounds and the sea kit's context. The level owns it, and
/// it outlives them.
struct OctopusContext {
    explicit OctopusContext(LevelContext& level);

    LevelContext& level;
    const Screen& screen;
    /// The ship, sky, water, plants, fish and fog.
    const Sheet mainSheet;
    /// The rocks of the course and of the horizon, and the wreck.
    const Sheet rocksSheet;
    const Sheet crewSheet;
    /// The octopus's body, eyes and leg segments.
    const Sheet octopusSheet;
    /// The bucket, the barrel and the dufus throwing them.
    const Sheet throwSheet;
    SoundsTable soundsTable;
    ShipSounds shipSounds;
    SeaContext sea;
};

/// The water's floor line in the object layer, from which the course's heights are measured.
double seaBottomY(const Screen& screen);

}  // namespace romp::seaOctopus
