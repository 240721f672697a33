#pragma once

#include "levelkits/walking/StationStage.h"
#include "levels/digging/BeachCamera.h"
#include "levels/digging/BeachSounds.h"
#include "levels/digging/crew/Crew.h"
#include "levels/digging/crew/Spyglass.h"
#include "levels/digging/scenery/Props.h"
#include "platform/Runtime.h"

namespace romp::digging {

class Station;

/// The stage that the scenery, the steering and the stations share. The level owns it, and it outlives them all.
class Beach {
public:
    explicit Beach(LevelContext& context);

    LevelContext& level;
    Runtime& runtime;
    const Screen& screen;
    const double length;
    Props props;
    BeachSounds sounds;
    BeachCamera camera;

    /// Holds, from back to front and all in the same coordinates, `backGroup`, the crew and `frontGroup`.
    Group& charLayer;
    const Ref<Group> backGroup;
    Crew crew;
    const Ref<Group> frontGroup;
    Spyglass spyglass;
    /// What the dig sites, chests and offered items stand on.
    StationStage stage;

    /// The station that the player is busy with, if any.
    Station* activeStation = nullptr;
    /// Counts from 1 to 10000 and starts again.
    int frameCount = 0;

    /// Lets the active station go, and answers false when that refuses.
    bool leaveStation();
};

}  // namespace romp::digging
