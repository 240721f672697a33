#pragma once

#include "toolkit/AnyRef.h"

namespace romp::common {

/// Tears a tree down depth first, with all that its objects hold: handlers, bodies, joints, tweens, timers and whatever
/// they `keep`. With `keep` the root itself stays and loses only its children and its stored tweens.
void cleanUpDisplayObjects(const ObjRef& obj, bool keep = false);

/// Removes the object. No object, or a removed one, is passed over in silence.
void cleanUpDisplaySingleObject(const ObjRef& obj);

/// Cancels `myTimer`, `myTouchTimer` and all of `myTimers`.
void cleanTimers(const ObjRef& obj);

}  // namespace romp::common
