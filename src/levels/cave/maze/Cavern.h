#pragma once

#include <functional>
#include <vector>

#include "game/LevelContext.h"
#include "game/View.h"
#include "levels/cave/maze/DoorTable.h"
#include "platform/display/Owned.h"
#include "platform/display/Shapes.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp::cave {

/// A door as drawn, with the invisible, somewhat larger button over it that takes the player's taps.
struct DoorLook {
    Ref<DisplayObject> image;
    Ref<Rectangle> button;
    bool isActive = false;
};

/// The stage of the maze, which its crew, scenery and quakes share: the camera, the rock of the ten floors with their
/// doors, and the sounds. All of it lies in one group of the level, which goes with this object.
class Cavern {
public:
    Cavern(LevelContext& context, std::function<void(DoorPlace)> onDoorTap);

    LevelContext& level;
    Runtime& runtime;
    const Screen& screen;
    const Sheet sheet;
    SoundsTable sounds;
    const DoorTable doors;

    /// In front of the camera, which neither shakes nor scrolls it.
    Group& overlay() const { return *overlay_; }
    View& view() { return view_; }
    Group& front() const { return view_.layer(1); }
    /// In the front layer: the rock, the doors and all that decorates the floors.
    Group& doorsGroup() const { return *doorsGroup_; }

    /// The bottom of a floor's doors, in the front layer; floor 0 is the rock below floor 1.
    double floorLine(int row) const;
    /// The top of the rock band that backs a floor.
    double bandTop(int row) const;
    /// In the front layer, whose x 0 is the middle of the content's width.
    double doorX(DoorPlace place) const { return doors.door(place).x - screen.fullW / 2; }
    const DoorLook& look(DoorPlace place) const { return looks_.at(place.row - 1).at(place.col - 1); }
    DisplayObject& image(DoorPlace place) const { return *look(place).image; }

    void setDoorActive(DoorPlace place, bool active) { looks_.at(place.row - 1).at(place.col - 1).isActive = active; }
    void setFloorActive(int row, bool active);
    void deactivateAll();

    /// Counts from 1 to 100000 and starts again.
    int frameCounter = 0;

private:
    void addBand(int row);
    void addFloor(int row);

    std::function<void(DoorPlace)> onDoorTap_;
    Owned<Group> root_;
    View view_;
    Ref<Group> overlay_;
    Ref<Group> doorsGroup_;
    std::vector<std::vector<DoorLook>> looks_;
};

}  // namespace romp::cave
