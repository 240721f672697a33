#pragma once

#include "characters/faces/Face.h"
#include "characters/rigs/headLayouts.h"

namespace romp {

class Random;

/// How long an eye rests after a glance, in ms at `irisSpeed` 1.
struct GlanceTimes {
    int freeMin, freeMax;
    int forcedMin, forcedMax;
};

/// Where the iris goes: where it is forced to, else at random and mostly ahead.
Point glanceTarget(const IrisRange& range, std::optional<Gaze> forceY, Random& random);

/// The time until the next glance.
double glanceHoldMs(const GlanceTimes& times, const GlanceParams& params, double irisSpeed, Random& random);

}  // namespace romp
