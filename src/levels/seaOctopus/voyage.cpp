/*
 * Lists the course row by row and completes it for the sea. voyageRows() hands out a copy of the
 * table; completeVoyage() makes sure that a checkpoint follows every octopus sensor, then adds the
 * last bombs and the final rocks, whose heights depend on the sea floor it is given. The level
 * finds those rocks again by the mark and the group number set here.
 */
#include "levels/seaOctopus/voyage.h"

#include "platform/core/Log.h"

namespace romp::seaOctopus {
namespace {

using T = CourseType;

constexpr CourseRow kVoyage[] = {
    {.type = T::CustomSensor, .action = kSwipeHint},
    {.type = T::RockL, .dist = 960},
    {.type = T::RockL},
    {.type = T::BombL, .dist = 500, .startDist = 1200, .num = 3},
    {.type = T::CustomSensor, .action = kTapHint},
    {.type = T::RockH, .dist = 1850},
    {.type = T::RockH, .dist = 1300},
    {.type = T::BombL, .dist = 1200},
    {.type = T::RockL, .dist = 600},
    // A bomb over the rock before it, for a jump to reach.
    {.type = T::BombH, .dist = 1, .offY = -70},
    {.type = T::BombL, .dist = 640},
    {.type = T::RockH, .checkPoint = true},
    {.type = T::OctopusSensor, .action = kOctopusComes},
    {.type = T::EmptyCheckPoint, .checkPoint = true},
    {.type = T::BombL, .num = 3, .diffStage = 2},
    {.type = T::RockL},
    {.type = T::RockH, .num = 2},
    {.type = T::RockL, .dist = 1000},
    {.type = T::BombL, .dist = 850},
    {.type = T::BombL, .dist = 300},
    {.type = T::RockL, .dist = 1000},
    {.type = T::RockH},
    {.type = T::RockL, .dist = 800},
    {.type = T::RockH, .checkPoint = true},
    {.type = T::BombArc4, .startDist = 1700, .diffStage = 3},
    {.type = T::RockH, .dist = 800, .num = 3},
    {.type = T::RockL, .dist = 800},
    {.type = T::RockH, .dist = 1700, .checkPoint = true},
    {.type = T::OctopusSensor, .action = kOctopusComes},
    {.type = T::EmptyCheckPoint, .checkPoint = true},
    {.type = T::RockL, .diffStage = 3},
    {.type = T::BombL, .dist = 1000},
    {.type = T::RockL, .dist = 1000},
    {.type = T::BombL, .dist = 880},
    {.type = T::RockL, .dist = 880},
    {.type = T::BombL, .dist = 700},
    {.type = T::RockL, .dist = 700},
    {.type = T::RockH, .startDist = 3500, .num = 2},
    {.type = T::BombL, .dist = 1200},
    {.type = T::RockL, .dist = 600},
    {.type = T::BombH, .dist = 1, .offY = -70},
    {.type = T::BombL, .dist = 640},
    {.type = T::RockH},
    {.type = T::RockL},
    {.type = T::RockH, .checkPoint = true},
    {.type = T::OctopusSensor, .action = kOctopusComes},
    {.type = T::EmptyCheckPoint, .checkPoint = true},
};

// The first rock has no `dist`, and its row is left without one too. A negative `belowSea` lifts a
// rock: the fourth, at -110, ends above the line.
struct FinalRockSpec {
    int groupNum;
    std::optional<double> dist;
    double belowSea;
    double xSc;
    double ySc;
    int rockType;
};

// The rocks round the wreck, from the left; their feet stand so far below the sea line.
constexpr FinalRockSpec kFinalRockSpecs[kFinalRocks] = {
    {1, {}, 40, 1.1, 1.3, 1},    {2, 250, 50, 0.8, 1.1, 2}, {3, 200, 60, 0.9, 1.5, 3},
    {4, 70, -110, 0.55, 0.3, 3}, {5, 150, 50, 1.2, 1, 1},   {6, 180, 230, 1.2, 1.2, 2},
};

}  // namespace

std::vector<CourseRow> voyageRows() {
    return {std::begin(kVoyage), std::end(kVoyage)};
}

std::vector<CourseRow> completeVoyage(std::vector<CourseRow> rows, double seaBottomY, Log& log) {
    // Starts at the second row, since it looks back at the one before. A wrong row is changed in
    // place, not pushed along: of two sensors in a row the second becomes the checkpoint and no
    // longer counts as a sensor on the next pass. A sensor in the very last row is left to the
    // check below.
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].type != T::OctopusSensor || rows[i].type == T::EmptyCheckPoint) continue;
        log.report("ERROR: Put an emptyCheckPoint after octopusSensor");
        rows[i].type = T::EmptyCheckPoint;
        rows[i].checkPoint = true;
    }
    if (rows.empty() || rows.back().type != T::EmptyCheckPoint)
        rows.push_back({.type = T::EmptyCheckPoint, .checkPoint = true});
    // Has to come before the bombs are added, while the checkpoint is still the last row.
    rows.back().purpose = CoursePurpose::SensorBombsFinalStructure;
    // One row stands for all 6 + 3 = 9 bombs.
    rows.push_back({.type = T::BombL, .num = kBombsForWreck});
    for (const FinalRockSpec& spec : kFinalRockSpecs) {
        // The level stores each rock at `groupNum - 1`, so the numbers must run from 1 to
        // `kFinalRocks`, each once.
        rows.push_back({.type = T::RockH,
                        .dist = spec.dist,
                        .y = seaBottomY + spec.belowSea,
                        .xSc = spec.xSc,
                        .ySc = spec.ySc,
                        .rockType = spec.rockType,
                        .groupNum = spec.groupNum,
                        .rockFinalOctopus = true});
    }
    return rows;
}

}  // namespace romp::seaOctopus
