/*
 * Lays out the course as a fixed table of rocks, bombs and sensors, to which voyage() adds the
 * approach to the final structure. Each call returns a fresh vector, so a caller may change its
 * rows without touching the table.
 */
#include "levels/seaRocks/voyage.h"

namespace romp::seaRocks {
namespace {

using T = CourseType;

// The order here is the order of the rows voyage() returns. Fields a row leaves out keep
// CourseRow's defaults. The actions name what a sensor runs, and must match the constants in the
// header.
constexpr CourseRow kVoyage[] = {
    {.type = T::CustomSensor, .action = kSwipeHint},
    {.type = T::RockL, .dist = 960},
    {.type = T::CustomSensor, .dist = 4000, .action = kSwipeHint},
    {.type = T::RockL, .dist = 880},
    {.type = T::RockL},
    {.type = T::RockL, .dist = 2200, .checkPoint = true},
    {.type = T::BombL, .num = 6},
    {.type = T::CustomSensor, .action = kTapHint},
    {.type = T::RockH, .dist = 1850},
    {.type = T::RockH, .num = 3, .diffStage = 2},
    {.type = T::RockH, .dist = 1700, .checkPoint = true},
    {.type = T::BombArc6},
    {.type = T::RockH, .num = 3},
    {.type = T::RockL, .diffStage = 3},
    {.type = T::RockH},
    {.type = T::RockL, .num = 1, .diffStage = 2},
    {.type = T::RockL, .checkPoint = true},
    {.type = T::BombH, .dist = 700, .diffStage = 2},
    {.type = T::BombL, .dist = 700},
    {.type = T::BombH, .dist = 700},
    {.type = T::BombL, .dist = 700},
    {.type = T::BombH, .dist = 700},
    {.type = T::RockL, .num = 2},
    {.type = T::RockH, .num = 2},
    {.type = T::RockL},
    {.type = T::RockH, .num = 2, .checkPoint = true, .diffStage = 3},
    {.type = T::RockL, .dist = 2000, .diffStage = 3},
    {.type = T::BombH, .dist = 580},
    {.type = T::RockL, .dist = 900},
    {.type = T::BombH, .dist = 580},
    {.type = T::RockL, .dist = 900},
    {.type = T::BombH, .dist = 580},
    {.type = T::RockL, .dist = 900},
    {.type = T::RockH, .num = 3, .checkPoint = true},
};

}  // namespace

std::vector<CourseRow> voyage() {
    std::vector<CourseRow> rows(std::begin(kVoyage), std::end(kVoyage));
    // The last stretch: a checkpoint before the last bombs, so that a failed attack on the structure sails them again.
    if (rows.empty() || rows.back().type != T::EmptyCheckPoint) rows.push_back({.type = T::EmptyCheckPoint});
    // The last row is certain to be an empty checkpoint here, whether the table ended in one or it
    // was just added. The table now ends in a RockH, so one is added, and its 34 rows become 37
    // with the bombs and the final rock.
    rows.back().purpose = CoursePurpose::SensorBombsFinalStructure;
    rows.push_back({.type = T::BombL, .num = kBombsBeforeStructure});
    rows.push_back({.type = T::RockFinalSeaRocks});
    return rows;
}

}  // namespace romp::seaRocks
