#pragma once

#include "toolkit/AnyRef.h"

/// An object hears its own events through its fields `touch`, `tap` and `collision` while it is registered. Removing a
/// registration also clears the handler, unless it is to `keep` it for a later one.
namespace romp::common {

/// A touch or tap handler that only keeps the event from what lies below.
inline constexpr auto swallow = [](const auto&) { return true; };

void addTouchListener(const ObjRef& obj);
void addTapListener(const ObjRef& obj);
void addCollisionListener(const ObjRef& obj);

void removeTouchListener(const ObjRef& obj, bool keep = false);
void removeTapListener(const ObjRef& obj, bool keep = false);
void removeTouchTapListener(const ObjRef& obj, bool keep = false);
void removeCollisionListener(const ObjRef& obj, bool keep = false);

/// Makes the object swallow every touch and tap that reaches it.
void addDummyTouchTap(const ObjRef& obj);

/// Takes the focus of every touch from the object, which hears of no end. A drag is stopped by its own method.
void forceStopTouch(const ObjRef& obj);

}  // namespace romp::common
