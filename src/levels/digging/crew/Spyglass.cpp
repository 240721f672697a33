/*
 * Shows the captain in close-up for `dur` milliseconds, then gives the camera back to him. A
 * normal end and an interruption noticed by `update` both pass through `finish`, which cancels the
 * pending end and lifts the touch block. `onComplete` is called only after a normal end.
 */
#include "levels/digging/crew/Spyglass.h"

#include "characters/actions/pointing.h"
#include "levels/digging/BeachCamera.h"
#include "platform/Runtime.h"

namespace romp::digging {

void Spyglass::binocularZoom(Side side, double dur, Callback onComplete) {
    camera_.zoomOnCaptain(captain_.getActive().group->x);
    startBinocular(captain_, {.side = side});
    looking_ = &captain_.getActive();
    look_ = captain_.runtime().timers().after(dur, [this, onComplete] {
        endBinocular(captain_, {.onComplete = [this, onComplete] {
                         finish();
                         call(onComplete);
                     }});
    });
}

void Spyglass::update() {
    if (!looking_ || captain_.getAnimId(true) == "binocular_captain") return;
    captain_.setForceHandType({.armSide = Limb::Right, .apply = true});
    // This is the posture that began the look, as another may be active by now.
    looking_->skipRandomAnim = false;
    finish();
}

void Spyglass::finish() {
    looking_ = nullptr;
    look_.cancel();
    camera_.jumpTo(captain_.getActive());
}

}  // namespace romp::digging
