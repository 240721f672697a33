/*
 * Turns the rows of a sea course into objects with a position and a difficulty stage.
 * `expandSeaCourse` must come first: it replaces arcs and repeated rows by single ones, and the
 * distance rules do not recognise an arc as a bomb. `placeSeaCourse` then walks the rows in order,
 * adding to the last x a distance that depends on the row, the one before it and the current
 * stage. A distance is either the clearance behind a checkpoint, the row's own, or a random draw.
 */
#include "levelkits/sea/course.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace romp {
namespace {

using Range = SeaDistRanges::Range;

// Used for pairs that have no range of their own, such as a rock behind a sensor.
constexpr Range kAnyPairRange{1500, 3000};
constexpr Range kCustomSensorRange{1200, 1200};
constexpr Range kEmptyCheckPointRange{400, 400};

// Clear water after a checkpoint, so that the ship comes back to a calm stretch.
constexpr double kAfterCheckPointBombL = 1300;
constexpr double kAfterCheckPointBomb = 1800;
constexpr double kAfterCheckPointOther = 2100;

constexpr CourseType L = CourseType::BombL;
constexpr CourseType M = CourseType::BombM;
constexpr CourseType H = CourseType::BombH;
constexpr std::array kArc4{M, H, H, M};
constexpr std::array kArc5{L, M, H, M, L};
constexpr std::array kArc6{L, M, H, H, M, L};
constexpr std::array kArc7{L, L, M, H, M, L, L};

std::span<const CourseType> arcPattern(CourseType type) {
    switch (type) {
        case CourseType::BombArc4: return kArc4;
        case CourseType::BombArc5: return kArc5;
        case CourseType::BombArc6: return kArc6;
        // Stands for the arc of seven; the caller has already checked that the type is an arc.
        default: return kArc7;
    }
}

/// Stage 4 reads the last range there is; any stage outside 2 to 4 the first.
Range atStage(const SeaDistRanges::ByStage& ranges, int stage) {
    if (stage < 2 || stage > 4) return ranges[0];
    // The stage counts from 1 and the index from 0. With three ranges, stage 3 reads index 2, and
    // stage 4 is held at 2 as well.
    return ranges[std::min<size_t>(stage - 1, ranges.size() - 1)];
}

int draw(Random& random, Range range) {
    return random.between(range.low, range.high);
}

/// The first stage's gaps between rocks come mostly short, now and then long.
int drawRockAfterRock(Random& random, const SeaDistRanges::ByStage& ranges, int stage) {
    const Range range = atStage(ranges, stage);
    if (stage >= 2 && stage <= 4) return draw(random, range);
    const double span = range.high - range.low;
    const int pick = random.between(1, 7);
    // Out of seven picks, two draw from the lowest 30 % of the range, one from the highest 30 %
    // and four from all of it. For 1000 to 2000 these are 1000 to 1300, 1700 to 2000 and the full
    // span.
    if (pick <= 2) return draw(random, {range.low, static_cast<int>(range.low + 0.3 * span)});
    if (pick == 3) return draw(random, {static_cast<int>(range.low + 0.7 * span), range.high});
    return draw(random, range);
}

bool isFirstFinalOctopusRock(const CourseRow& row) {
    return row.rockFinalOctopus && row.groupNum == 1;
}

// Rows whose own type fixes the range are settled first; only then does the pair with the previous
// row decide. The order of the tests matters.
double drawnDistance(const CourseRow& row, const CourseRow& previous, int stage, const CoursePlacing& placing,
                     Random& random, Log& log) {
    const SeaDistRanges& ranges = placing.ranges;
    if (row.type == CourseType::RockFinalSeaRocks) return draw(random, atStage(ranges.finalRockDistRange, stage));
    if (row.type == CourseType::CustomSensor) return draw(random, kCustomSensorRange);
    if (row.type == CourseType::OctopusSensor) {
        // This range is optional in the placing; without it the fallback is logged and the general
        // range is used, so the course is still laid out.
        if (placing.octopusSensorDistRange) return draw(random, *placing.octopusSensorDistRange);
        log.report("ERROR: in LC.createMainSeaObjects, distRange is invalid. The defult will be used instead.");
        return draw(random, kAnyPairRange);
    }
    if (row.type == CourseType::EmptyCheckPoint) return draw(random, kEmptyCheckPointRange);
    const bool low = row.type == CourseType::RockL;
    if (isRock(row.type) && isRock(previous.type)) return drawRockAfterRock(random, ranges.rockRockDistRange, stage);
    if (isBomb(row.type) && isRock(previous.type)) return draw(random, atStage(ranges.rockBombDistRange, stage));
    if (isBomb(row.type) && isBomb(previous.type)) return draw(random, atStage(ranges.bombBombDistRange, stage));
    // Has to stand before the general bomb test, which a low bomb would also pass. The `bombH`
    // ranges below thus serve both the middle and the high bombs.
    if (isRock(row.type) && previous.type == CourseType::BombL)
        return draw(random, atStage(low ? ranges.bombLRockLDistRange : ranges.bombLRockHDistRange, stage));
    if (isRock(row.type) && isBomb(previous.type))
        return draw(random, atStage(low ? ranges.bombHRockLDistRange : ranges.bombHRockHDistRange, stage));
    return draw(random, kAnyPairRange);
}

double distance(const CourseRow& row, const CourseRow& previous, int stage, const CoursePlacing& placing,
                Random& random, Log& log) {
    const bool afterCheckPoint = previous.checkPoint || previous.type == CourseType::EmptyCheckPoint;
    double d = 0;
    // The octopus sensor is exempt from the clearance and keeps its own or its drawn distance.
    if (afterCheckPoint && row.type != CourseType::OctopusSensor) {
        const double least = row.type == CourseType::BombL ? kAfterCheckPointBombL
                             : isBomb(row.type)            ? kAfterCheckPointBomb
                                                           : kAfterCheckPointOther;
        // A row's distance can only widen the clear water: behind a checkpoint, a low bomb asking
        // for 1000 gets 1300, one asking for 2500 keeps it, and one asking for nothing gets
        // exactly 1300, with no random draw.
        d = std::max(row.dist.value_or(least), least);
    } else if (row.dist) {
        // Zero and negative distances become 1, so that the object still lies to the right of the
        // one before.
        d = std::max(*row.dist, 1.0);
    } else {
        d = drawnDistance(row, previous, stage, placing, random, log);
    }
    // Comes on top of whichever distance was chosen above, a written one included. Of the final
    // octopus rocks only the first in its group gets it, so the gaps inside the group are
    // unaffected.
    if (row.type == CourseType::RockFinalSeaRocks || isFirstFinalOctopusRock(row))
        d += placing.ranges.distStopCameraSensorFinalRock;
    return d;
}

}  // namespace

bool isBomb(CourseType type) {
    return type == CourseType::BombL || type == CourseType::BombM || type == CourseType::BombH;
}

bool isRock(CourseType type) {
    return type == CourseType::RockL || type == CourseType::RockH;
}

bool isArc(CourseType type) {
    return type == CourseType::BombArc4 || type == CourseType::BombArc5 || type == CourseType::BombArc6 ||
           type == CourseType::BombArc7;
}

// Arcs fall under the default and count as bombs here, although `isBomb` says no to them.
SeaKind kindOf(CourseType type) {
    switch (type) {
        case CourseType::RockL:
        case CourseType::RockH: return SeaKind::Rock;
        case CourseType::CustomSensor:
        case CourseType::OctopusSensor: return SeaKind::Sensor;
        case CourseType::EmptyCheckPoint: return SeaKind::Checkpoint;
        case CourseType::RockFinalSeaRocks: return SeaKind::FinalRock;
        default: return SeaKind::Bomb;
    }
}

std::vector<CourseRow> expandSeaCourse(std::vector<CourseRow> rows) {
    // From the back, so that what is inserted behind a row is never visited again.
    for (size_t i = rows.size(); i-- > 0;) {
        CourseRow& row = rows[i];
        std::vector<CourseRow> copies;
        if (isArc(row.type)) {
            const std::span<const CourseType> pattern = arcPattern(row.type);
            for (const CourseType type : pattern.subspan(1))
                copies.push_back({.type = type, .dist = row.dist, .diffStage = row.diffStage, .offY = row.offY});
            // The row itself becomes the first bomb and keeps its other fields, such as the
            // checkpoint. An arc of five with `dist` 200 and `startDist` 900 gives gaps of 900,
            // 200, 200, 200, 200; without `startDist` the first gap is left to the placing.
            row.type = pattern.front();
            row.dist = std::exchange(row.startDist, std::nullopt);
        } else if (row.num) {
            // Taking `num` out leaves the expanded row an ordinary single one; 0 and negative
            // counts become 1.
            const int n = std::max(1, *std::exchange(row.num, std::nullopt));
            if (n > 1) {
                for (int copy = 1; copy < n; ++copy)
                    copies.push_back(
                        {.type = row.type, .dist = row.dist, .diffStage = row.diffStage, .offY = row.offY});
                // The mark moves from the row to its last copy, so the ship must pass the whole
                // series to reach it. `copies` cannot be empty here, as `n` is at least 2.
                copies.back().checkPoint = std::exchange(row.checkPoint, false);
                // Unlike a single row, which keeps its `dist` when there is no `startDist`, the
                // first of several then has none: three copies with `dist` 400 get a first gap
                // chosen by the placing and two of 400.
                row.dist = std::exchange(row.startDist, std::nullopt);
            } else if (row.startDist) {
                row.dist = std::exchange(row.startDist, std::nullopt);
            }
        }
        // The insertion may move the vector's storage, so `row` must not be used after this line.
        rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i) + 1, copies.begin(), copies.end());
    }
    return rows;
}

std::vector<CoursePlace> placeSeaCourse(const std::vector<CourseRow>& rows, const CoursePlacing& placing,
                                        Random& random, Log& log) {
    std::vector<CoursePlace> places;
    places.reserve(rows.size());
    int stage = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CourseRow& row = rows[i];
        // Set before the distance is worked out, so a new stage already governs the gap in front
        // of the row that sets it.
        stage = row.diffStage.value_or(stage);
        const double x = i == 0 ? draw(random, placing.startRange)
                                : places.back().x + distance(row, rows[i - 1], stage, placing, random, log);
        places.push_back({x, stage});
    }
    return places;
}

}  // namespace romp
