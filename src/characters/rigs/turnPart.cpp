/*
 * Starts a rotation tween on a part in the shared rotation slot; degrees is the rotation to end
 * at, not an amount to add.
 */
#include "characters/rigs/turnPart.h"

#include "characters/rigs/Skeleton.h"
#include "toolkit/common/tweens.h"

namespace romp {

void turnPart(const PosedPart& part, double degrees, double ms, Callback then, Easing ease) {
    common::rotateObj({.obj = part.obj,
                       .v1 = degrees,
                       .dur = ms,
                       .ease = ease,
                       .transIndex = PosedPart::rotTransIndex,
                       .func = std::move(then)});
}

}  // namespace romp
