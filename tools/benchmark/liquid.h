#pragma once

#include "platform/files/Json.h"

namespace romp::benchmark {

/// Sails the ship for a minute of game time on the widest sea, whose water holds the most particles that a sea is
/// given, with three wave circles in the water at once from the tenth second on. Answers the 99th percentile of a
/// tick's physics, which is all that such a tick does ("stepMsP99"), the particles ("particles"), the ship's mean
/// height from the fifth to the tenth second ("shipRestY") and the particles destroyed or outside the tank at the end
/// ("lost").
Json liquid();

}  // namespace romp::benchmark
