#pragma once

#include "platform/display/Group.h"

namespace romp::bridge {

/// Puts the object directly in front of or behind its neighbour, in the neighbour's group.
inline void putBeside(DisplayObject& object, const DisplayObject& neighbour, bool inFront) {
    Group* group = neighbour.parent();
    if (!group || &object == &neighbour) return;
    const auto ref = object.shared_from_this();
    group->insert(ref);
    const int place = group->placeOf(neighbour);
    group->insert(inFront ? place + 1 : place, ref);
}

/// Moves the object into another group, at the front or at a place counted from 1, where it shows at the same place
/// on the screen.
inline void moveKeepingPlace(DisplayObject& object, Group& to, int place = 0) {
    const Point content = object.localToContent();
    const auto ref = object.shared_from_this();
    if (place > 0) {
        to.insert(place, ref);
    } else {
        to.insert(ref);
    }
    object.setPosition(to.contentToLocal(content));
}

}  // namespace romp::bridge
