#pragma once

#include <array>
#include <vector>

#include "levels/treasure/layout.h"

namespace romp {
class Random;
}

namespace romp::treasure {

/// The gems to sound in turn, counted from 1; each gem has its own note.
using Tune = std::vector<int>;

inline constexpr int kTuneVariants = 5;

/// Five variants for each of the seven stages, from three notes to six.
const std::array<std::array<Tune, kTuneVariants>, kGemCount>& tuneTable();

/// One variant for each stage, drawn once for the whole visit, so that a failed stage replays the same tune.
std::array<Tune, kGemCount> chooseTunes(Random& random);

}  // namespace romp::treasure
