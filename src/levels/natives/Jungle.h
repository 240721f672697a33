#pragma once

#include "levels/natives/JungleCamera.h"
#include "levels/natives/JungleSounds.h"
#include "levels/natives/crew/Crew.h"
#include "platform/Runtime.h"
#include "sheets/Sheet.h"

namespace romp::natives {

/// The stage that the scenery, the steering and the stations share. The level owns it, and it outlives them all.
class Jungle {
public:
    explicit Jungle(LevelContext& context);

    LevelContext& level;
    Runtime& runtime;
    const Screen& screen;
    const Sheet plantsSheet;
    const Sheet rocksSheet;
    JungleSounds sounds;
    JungleCamera camera;

    /// Holds, from back to front and all in the same coordinates, `backGroup`, the crew and `frontGroup`.
    Group& actionLayer;
    const Ref<Group> backGroup;
    const Ref<Group> charGroup;
    const Ref<Group> frontGroup;
    Crew crew;

    /// Whether a swipe may walk the girl.
    bool walkEnabled = true;
    /// Counts from 1 to 50000 and starts again.
    int frameCount = 0;
};

}  // namespace romp::natives
