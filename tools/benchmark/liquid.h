#pragma once

#include "platform/files/Json.h"

namespace romp::benchmark {

/// The most particles that a sea is given, on the widest screen.
constexpr int kMostLiquidParticles = 2300;

/// Sails the ship for a minute of game time on a sea of so many particles, by default the widest, with three wave
/// circles in the water at once from the tenth second on; a smaller sea is as deep in a narrower tank. Answers the 99th
/// percentile and the median of a tick's physics, which is all that such a tick does ("stepMsP99", "stepMsMedian"), the
/// particles ("particles"), the ship's mean height from the fifth to the tenth second ("shipRestY") and the particles
/// destroyed or outside the tank at the end ("lost").
Json liquid(int particleCount = kMostLiquidParticles);

}  // namespace romp::benchmark
