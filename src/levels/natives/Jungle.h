#pragma once

#include "levelkits/walking/StationStage.h"
#include "levels/natives/JungleCamera.h"
#include "levels/natives/JungleSounds.h"
#include "levels/natives/crew/Crew.h"
#include "platform/Runtime.h"
#include "sheets/Sheet.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::natives {

class Station;

/// Where the camera looks: at the station the pirates stand at, or after the girl as she walks either way.
enum class CameraMode { None, Puzzle, CharacterLeft, CharacterRight };

/// The stage that the scenery, the steering and the stations share. The level owns it, and it outlives them all.
class Jungle {
public:
    explicit Jungle(LevelContext& context);

    LevelContext& level;
    Runtime& runtime;
    const Screen& screen;
    const Sheet plantsSheet;
    const Sheet nativesSheet;
    JungleSounds sounds;
    JungleCamera camera;

    /// Holds, from back to front and all in the same coordinates, `backGroup`, the crew and `frontGroup`.
    Group& actionLayer;
    const Ref<Group> backGroup;
    const Ref<Group> charGroup;
    const Ref<Group> frontGroup;
    Crew crew;
    /// Over all the layers.
    const Ref<Curtain> curtain;
    /// What the dig site and the item that the dufus holds out stand on.
    StationStage stage;

    /// Whether a swipe may walk the girl.
    bool walkEnabled = true;
    /// Counts from 1 to 50000 and starts again.
    int frameCount = 0;
    /// The station that the pirates stand at, if any.
    Station* curStation = nullptr;
    CameraMode cameraMode = CameraMode::None;
    /// Shots that missed, and coconuts that came down beside their native.
    int missCount = 0;

    /// A test build starts at the statue, puts it together by itself and skips the chase's opening.
    bool isTestBuild() const;
    /// A patch of sand's shade, scaled 1.6 times more than asked, in front in `parent`.
    Ref<DisplayObject> sandShadow(Group& parent, Point scale = {1, 1}) const;
};

}  // namespace romp::natives
