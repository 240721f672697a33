/*
 * Finds the object whose slots are meant, by climbing from the given one, and cancels or queries
 * its tweens. The checks tell null from removed objects, because a removed one still gives access
 * to a runtime and its log.
 */
#include "toolkit/common/slots.h"

#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

bool canCancel(const ObjRef& obj, std::string_view caller) {
    if (!obj) {
        reportMissingObject(std::string(caller) + ": obj is nil");
    } else if (obj->isRemoved()) {
        mOut(obj->runtime(), std::string(caller) + ": called on removed object");
    }
    return isLive(obj);
}

}  // namespace

DisplayObject* objToStoreTrans(const ObjRef& obj, int parentLvl) {
    if (!obj) {
        reportMissingObject("objToStoreTrans: Object is nil");
        return nullptr;
    }
    if (obj->isRemoved()) {
        mOut(obj->runtime(), "objToStoreTrans: Object is removed");
        return nullptr;
    }
    DisplayObject* storing = obj.get();
    // Level 2 ends at the grandparent; running out of parents stops the climb with null.
    for (int level = 0; level < parentLvl && storing; ++level) {
        storing = storing->parent();
    }
    return storing;
}

void cancelTrans(const ObjRef& obj, int transIndex, int parentLvl) {
    if (!canCancel(obj, "cancelTrans")) return;
    // The object is known to be live here, so null means too few ancestors.
    if (DisplayObject* storing = objToStoreTrans(obj, parentLvl)) storing->transitions.cancel(transIndex);
}

void cancelAllTrans(const ObjRef& obj) {
    if (canCancel(obj, "cancelAllTrans")) obj->transitions.cancelAll();
}

bool transActive(const ObjRef& obj, int transIndex, int parentLvl) {
    // Answers before the log call below needs the object's runtime.
    if (!obj) return false;
    const DisplayObject* storing = objToStoreTrans(obj, parentLvl);
    if (!storing) mOut(obj->runtime(), "In M.transActive, transitions is nil for object");
    return storing && storing->transitions.isActive(transIndex);
}

}  // namespace romp::common
