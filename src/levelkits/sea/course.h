#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "levelkits/sea/seaSpacing.h"

namespace romp {

class Log;
class Random;

/// What one row of a sea course asks for. Any bomb kind not named here floats low.
enum class CourseType {
    RockL,
    RockH,
    BombL,
    BombM,
    BombH,
    /// Arcs of four to seven bombs, which the expansion writes out one bomb a row.
    BombArc4,
    BombArc5,
    BombArc6,
    BombArc7,
    /// An invisible strip that runs the row's action once when the ship sails into it.
    CustomSensor,
    /// Where the octopus comes up.
    OctopusSensor,
    /// A restart point with nothing to show.
    EmptyCheckPoint,
    /// The group that receives the final structure at the end of the sea rocks.
    RockFinalSeaRocks,
};

/// The general kind of what a row becomes.
enum class SeaKind { Rock, Bomb, Sensor, Checkpoint, FinalRock };

SeaKind kindOf(CourseType type);
bool isBomb(CourseType type);
bool isRock(CourseType type);
bool isArc(CourseType type);

/// A strip that the course adds behind a row.
enum class CoursePurpose { None, SensorBombsFinalStructure };

/// One row of a course. Every field but the type may be left out.
struct CourseRow {
    CourseType type = CourseType::BombL;
    /// From the object before; for the copies of `num` and of an arc, from the copy before.
    std::optional<double> dist;
    /// With `num` or an arc: from the object before to the first copy.
    std::optional<double> startDist;
    /// Copies of the row; below 1 counts as 1.
    std::optional<int> num;
    /// A restart point; with `num`, the last copy is.
    bool checkPoint = false;
    /// The difficulty stage, 1 to 4, of this row and all that follow until another row sets one.
    std::optional<int> diffStage;
    /// Added to the usual height of a rock or a bomb.
    std::optional<double> offY;
    /// Taken as it stands, in place of the usual height and `offY`.
    std::optional<double> y;
    std::optional<double> xSc;
    std::optional<double> ySc;
    /// Which rock is drawn, clamped to those there are; random when absent.
    std::optional<int> rockType;
    /// One of the final rocks of the octopus sea, counted from 1 within its group.
    std::optional<int> groupNum;
    bool rockFinalOctopus = false;
    /// The name of what a sensor runs, which the level knows.
    std::string_view action;
    CoursePurpose purpose = CoursePurpose::None;

    friend bool operator==(const CourseRow&, const CourseRow&) = default;
};

/// Writes out the arcs and the repeated rows, one object a row, in course order.
std::vector<CourseRow> expandSeaCourse(std::vector<CourseRow> rows);

/// Where and at what stage each object of an expanded course lies.
struct CoursePlace {
    double x = 0;
    int stage = 1;
};

struct CoursePlacing {
    /// The first object's x, both ends included.
    SeaDistRanges::Range startRange;
    SeaDistRanges ranges;
    /// Needed by octopus sensors that give no distance.
    std::optional<SeaDistRanges::Range> octopusSensorDistRange;
};

/// Lays the objects out from left to right: each at its distance from the one before, kept clear of a checkpoint,
/// or at a random distance that the pair of kinds and the stage choose. Logs a range that is missing.
std::vector<CoursePlace> placeSeaCourse(const std::vector<CourseRow>& rows, const CoursePlacing& placing,
                                        Random& random, Log& log);

}  // namespace romp
