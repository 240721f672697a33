/*
 * Switches an object's touch, tap and collision events on and off through flags on the object,
 * while the handlers sit in fields beside them. The add and remove calls first pass one check that
 * reports a null object. Removal then clears the flag and, unless told to keep it, the handler.
 */
#include "toolkit/common/listeners.h"

#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

bool isUsable(const ObjRef& obj, std::string_view caller) {
    if (!obj) reportMissingObject(std::string(caller) + " has no obj");
    return isLive(obj);
}

template <class Handler>
void unregister(bool& isRegistered, Handler& handler, bool keep) {
    // A handler set ahead of registration survives a removal, even with `keep` false, because an
    // unregistered object is left as it is.
    if (!isRegistered) return;
    isRegistered = false;
    if (!keep) handler = nullptr;
}

}  // namespace

void addTouchListener(const ObjRef& obj) {
    if (isUsable(obj, "addTouchListener")) obj->hasTL = true;
}

void addTapListener(const ObjRef& obj) {
    if (isUsable(obj, "addTapListener")) obj->hasTapL = true;
}

void addCollisionListener(const ObjRef& obj) {
    if (isUsable(obj, "addCollisionListener")) obj->hasCL = true;
}

void removeTouchListener(const ObjRef& obj, bool keep) {
    if (isUsable(obj, "removeTouchListener")) unregister(obj->hasTL, obj->touch, keep);
}

void removeTapListener(const ObjRef& obj, bool keep) {
    if (isUsable(obj, "removeTapListener")) unregister(obj->hasTapL, obj->tap, keep);
}

void removeTouchTapListener(const ObjRef& obj, bool keep) {
    if (!isUsable(obj, "removeTouchTapListener")) return;
    removeTouchListener(obj, keep);
    removeTapListener(obj, keep);
}

void removeCollisionListener(const ObjRef& obj, bool keep) {
    if (isUsable(obj, "removeCollisionListener")) unregister(obj->hasCL, obj->collision, keep);
}

void addDummyTouchTap(const ObjRef& obj) {
    if (!isUsable(obj, "addDummyTouchTap")) return;
    obj->onTouch(swallow);
    obj->onTap(swallow);
}

void forceStopTouch(const ObjRef& obj) {
    // A null object is passed over here without a report.
    if (isLive(obj)) obj->runtime().input().releaseFocus(*obj);
}

}  // namespace romp::common
