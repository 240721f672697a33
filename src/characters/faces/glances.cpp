/*
 * Picks where the iris goes next and how long it rests there. A given `forceY` fixes the place and
 * leaves only the rest to chance; a given `recallDelay` settles the rest outright.
 */
#include "characters/faces/glances.h"

#include "platform/core/Random.h"

namespace romp {
namespace {

constexpr double kSlowestIrisSpeed = 0.5;

double wholeBetween(Random& random, double low, double high) {
    return random.between(static_cast<int>(low), static_cast<int>(high));
}

}  // namespace

Point glanceTarget(const IrisRange& range, std::optional<Gaze> forceY, Random& random) {
    if (forceY)
        return {range.maxX, forceY == Gaze::Up ? range.minY : forceY == Gaze::Down ? range.maxY : range.normalY};
    if (random.upTo(4) == 1) return {range.normalX, range.normalY};
    const double leftmost = random.upTo(2) == 1 ? range.normalX : range.minX;
    return {wholeBetween(random, leftmost, range.maxX), wholeBetween(random, range.minY, range.maxY)};
}

double glanceHoldMs(const GlanceTimes& times, const GlanceParams& params, double irisSpeed, Random& random) {
    if (params.recallDelay) return *params.recallDelay;
    const int ms =
        params.forceY ? random.between(times.forcedMin, times.forcedMax) : random.between(times.freeMin, times.freeMax);
    // A speed below 0.5 counts as 0.5, so that a still iris doesn't divide by zero: 600 ms become
    // 300 at speed 2 and 1200 at 0.1.
    return ms / std::max(irisSpeed, kSlowestIrisSpeed);
}

}  // namespace romp
