#pragma once

#include <string>

namespace romp {

class Reaction;

/// The expanded reaction as one line of JSON, with every keyed frame of every channel that has values:
/// {"frames": 24, "tracks": {"arms[1].whole": {"rot": {"1": -18, "2": -12.6, ...}}, ...}}
std::string reactionJson(const Reaction& reaction);

}  // namespace romp
