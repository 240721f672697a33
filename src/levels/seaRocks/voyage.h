#pragma once

#include <string_view>
#include <vector>

#include "levelkits/sea/course.h"

namespace romp::seaRocks {

/// What the course's sensors run.
inline constexpr std::string_view kSwipeHint = "swipeHint";
inline constexpr std::string_view kTapHint = "tapHint";

/// The ten bombs picked up before the final structure.
inline constexpr int kBombsBeforeStructure = 10;

/// The voyage through the rocks: first low rocks to jump, then bombs to pick up and high rocks to blow up, growing
/// harder; each checkpoint is where a wreck sends the ship back to.
std::vector<CourseRow> voyage();

}  // namespace romp::seaRocks
