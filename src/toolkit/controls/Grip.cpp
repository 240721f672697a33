/*
 * Ties one finger to an object's touch focus; `take` releases first, because releasing afterwards
 * would drop the focus just set.
 */
#include "toolkit/controls/Grip.h"

#include "platform/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/Input.h"

namespace romp {

void Grip::take(DisplayObject& object, const TouchEvent& event) {
    release(object);
    object.runtime().input().setFocus(object, event.id);
    touchId_ = event.id;
}

void Grip::release(DisplayObject& object) {
    object.runtime().input().releaseFocus(object);
    touchId_.reset();
}

}  // namespace romp
