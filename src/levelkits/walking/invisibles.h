#pragma once

#include "platform/display/Group.h"
#include "platform/physics/Body.h"

namespace romp {

/// A rectangle that is not drawn but can be touched.
Ref<DisplayObject> addHitArea(Group& parent, Point centre, Size size);
Ref<DisplayObject> addRoundHitArea(Group& parent, Point centre, double radius);

/// Makes the object answer taps, which go on to whatever lies below.
void onTapped(DisplayObject& obj, Callback callback);

/// An unseen floor or wall. Its y is its top edge.
Ref<DisplayObject> addBarrier(Group& parent, Point topCentre, Size size, Filter filter, double density = 2,
                              double bounce = 0);

/// These move an object next to another one, into that one's group, and leave its coordinates as they are.
void placeBehind(DisplayObject& obj, DisplayObject& reference);
void placeInFrontOf(DisplayObject& obj, DisplayObject& reference);

}  // namespace romp
