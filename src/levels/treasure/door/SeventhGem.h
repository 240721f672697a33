#pragma once

#include <optional>

#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "graphics/Highlight.h"
#include "levelkits/walking/DigSite.h"
#include "levelkits/walking/StationStage.h"
#include "levels/treasure/door/state.h"
#include "platform/display/Owned.h"

namespace romp::treasure {

class Crew;
class DoorSounds;

/// The seventh gem lies buried before the door: the player taps the X mark, the dufus digs a tap at a time until the
/// chest comes up, and a tap on the chest sends the gem flying out. Then the two make room for the offering.
class SeventhGem {
public:
    static constexpr Point kMarkOffset{30, -90};  ///< from the middle of the content's lower edge

    SeventhGem(LevelContext& level, Group& layer, Group& backGr, Group& charsGr, Group& frontGr, Crew& crew,
               DoorSounds& sounds, DoorState& state, Ref<DisplayObject> gem);
    ~SeventhGem();

    /// The mark waits for its first tap.
    void start();
    /// Once the gem is collected and the girl has room, she offers the gems.
    Callback onRoomMade;

private:
    void onMarkTap();
    void onReady();
    void onChestRises();
    /// The girl points at the mark or the chest a few seconds on, unless something else happens first.
    void scheduleGirlPoint();
    void highlight(Point at, Point hintAt);
    void highlightMark();
    void stopHighlight();
    void openChest();
    void makeRoomForGems();
    void stepDufusDown();

    LevelContext& level_;
    Crew& crew_;
    DoorSounds& sounds_;
    DoorState& state_;
    Group& backGr_;
    Ref<DisplayObject> gem_;
    StationStage stage_;
    DigSite site_;
    Owned<DisplayObject> chestHitArea_;
    std::optional<Highlight> highlight_;
    Hint hint_;
    /// The dufus's cheer a moment after the chest opens. Held here, it cannot outlive the level.
    Timer dufusCheer_;
    Subscription frames_;
    Subscription dufusSteps_;
};

}  // namespace romp::treasure
