#pragma once

#include "platform/core/Ref.h"
#include "platform/time/easing.h"

namespace romp {

struct PosedPart;

/// Turns a part by hand. The tween takes the slot that reactions use, so the entry of the next one replaces it.
void turnPart(const PosedPart& part, double degrees, double ms, Callback then = {}, Easing ease = easing::linear);

}  // namespace romp
