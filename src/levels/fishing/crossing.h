#pragma once

#include "toolkit/common/loops.h"

namespace romp::fishing {

struct FishingContext;

/// Sends a fish or the bottle across the screen again and again, turning it well out of sight of the present view.
void startCrossing(const FishingContext& context, common::CrossingParams params);

}  // namespace romp::fishing
