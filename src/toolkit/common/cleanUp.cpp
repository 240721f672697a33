/*
 * Takes objects down through their own `removeSelf`, or empties them in place, and stops their
 * timers.
 */
#include "toolkit/common/cleanUp.h"

#include "toolkit/common/mOut.h"
#include "toolkit/common/slots.h"

namespace romp::common {

void cleanUpDisplayObjects(const ObjRef& obj, bool keep) {
    if (!obj) return reportMissingObject("ERROR!! cleanUpDisplayObjects was called wil nil obj");
    if (!keep) return obj->removeSelf();
    if (Group* group = obj->asGroup()) group->removeChildren();
    // Also reached by an object that is no group, which has no children but may hold stored
    // tweens.
    cancelAllTrans(obj);
}

void cleanUpDisplaySingleObject(const ObjRef& obj) {
    if (obj) obj->removeSelf();
}

void cleanTimers(const ObjRef& obj) {
    if (!obj) return;
    obj->myTimer.cancel();
    obj->myTouchTimer.cancel();
    obj->myTimers.clear();
}

}  // namespace romp::common
