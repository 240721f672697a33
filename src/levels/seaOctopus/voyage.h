#pragma once

#include <string_view>
#include <vector>

#include "levelkits/sea/course.h"

namespace romp {
class Log;
}

namespace romp::seaOctopus {

/// What the course's sensors run.
inline constexpr std::string_view kSwipeHint = "helpSwipeUp";
inline constexpr std::string_view kTapHint = "helpTap";
inline constexpr std::string_view kOctopusComes = "octopusPrepare";

/// The rocks that stand round the wreck at the end, and the bombs offered for them.
inline constexpr int kFinalRocks = 6;
inline constexpr int kBombsForWreck = kFinalRocks + 3;

/// The voyage as written: low rocks to jump, bombs to pick up and high rocks to blow up, and three places where the
/// octopus comes up, each behind a checkpointed rock and followed by a checkpoint of its own.
std::vector<CourseRow> voyageRows();

/// Makes any course end as the level needs it: a checkpoint behind every octopus sensor (a row that is not one is
/// logged and made one), the strip of the last bombs behind the last checkpoint, then the bombs and the final rocks.
std::vector<CourseRow> completeVoyage(std::vector<CourseRow> rows, double seaBottomY, Log& log);

}  // namespace romp::seaOctopus
