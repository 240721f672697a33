/*
 * Checks the two steps that turn course rows into positions along the sea. expandSeaCourse first
 * unrolls counts and arcs into single objects, and placeSeaCourse then gives them x positions,
 * drawing from a seeded Random and reporting trouble to a Log. The table cases run both steps in
 * that order and compare the gaps between neighbours with expected ranges. Separate tests cover
 * the fields that copies keep, the spread of random gaps and the fallback of a sensor without a
 * range.
 */
#include "levelkits/sea/course.h"

#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using T = CourseType;

// Added on top of a final rock's own distance: in the cases below 200 becomes 1700 and 300 becomes
// 1800.
constexpr double kStop = 1500;

// Both ends of the start range are 1000, so the first object's position does not depend on the
// seed and can be expected exactly.
CoursePlacing placing() {
    CoursePlacing placing{.startRange = {1000, 1000}};
    placing.ranges.distStopCameraSensorFinalRock = kStop;
    return placing;
}

std::vector<T> typesOf(const std::vector<CourseRow>& rows) {
    std::vector<T> types;
    for (const CourseRow& row : rows)
        types.push_back(row.type);
    return types;
}

std::vector<bool> checkPointsOf(const std::vector<CourseRow>& rows) {
    std::vector<bool> flags;
    for (const CourseRow& row : rows)
        flags.push_back(row.checkPoint);
    return flags;
}

/// The gap before each object after the first, within both ends.
struct Gap {
    // Equal ends stand for a fixed distance that must come out the same under each seed; different
    // ends stand for a drawn one.
    double low;
    double high;
};

struct Case {
    const char* name;
    std::vector<CourseRow> rows;
    std::vector<T> expanded;
    // Needs one entry fewer than expanded, since gaps[i - 1] lies between objects i - 1 and i. The
    // test loops over the placed objects, so a shorter list would be read past its end.
    std::vector<Gap> gaps;
};

// A checkpoint sets a least distance to what follows, and a smaller given one is raised to it: a
// BombL after a checkpoint RockL needs 1300, so a startDist of 1200 becomes 1300, while the same
// row after a plain rock keeps 1200. Designated fields must stand in the order in which CourseRow
// declares them, or the table does not compile.
const Case kCases[] = {
    {"six low bombs come clear of a checkpoint and then close together",
     {{.type = T::RockL, .checkPoint = true}, {.type = T::BombL, .num = 6}},
     {T::RockL, T::BombL, T::BombL, T::BombL, T::BombL, T::BombL, T::BombL},
     {{1300, 1300}, {300, 300}, {300, 300}, {300, 300}, {300, 300}, {300, 300}}},
    {"a start distance leads the copies, which keep their own",
     {{.type = T::RockL}, {.type = T::BombL, .dist = 500, .startDist = 1200, .num = 3}},
     {T::RockL, T::BombL, T::BombL, T::BombL},
     {{1200, 1200}, {500, 500}, {500, 500}}},
    {"a start distance is raised after a checkpoint",
     {{.type = T::RockL, .checkPoint = true}, {.type = T::BombL, .dist = 500, .startDist = 1200, .num = 3}},
     {T::RockL, T::BombL, T::BombL, T::BombL},
     {{1300, 1300}, {500, 500}, {500, 500}}},
    {"an arc at stage 2 after a plain rock",
     {{.type = T::RockH, .diffStage = 2}, {.type = T::BombArc6}},
     {T::RockH, T::BombL, T::BombM, T::BombH, T::BombH, T::BombM, T::BombL},
     {{900, 1700}, {300, 300}, {300, 300}, {300, 300}, {300, 300}, {300, 300}}},
    {"an arc after a checkpoint keeps clear by the middle bomb's rule",
     {{.type = T::RockL, .checkPoint = true}, {.type = T::BombArc4, .startDist = 1700}},
     {T::RockL, T::BombM, T::BombH, T::BombH, T::BombM},
     {{1800, 1800}, {300, 300}, {300, 300}, {300, 300}}},
    {"an arc with a number of copies is only an arc",
     {{.type = T::RockL}, {.type = T::BombArc5, .dist = 400, .num = 3}},
     {T::RockL, T::BombL, T::BombM, T::BombH, T::BombM, T::BombL},
     {{1300, 2000}, {400, 400}, {400, 400}, {400, 400}, {400, 400}}},
    {"given distances stand, down to one unit, but not below a checkpoint's",
     {{.type = T::RockL, .dist = 9000},
      {.type = T::BombL, .dist = 1},
      {.type = T::RockL, .dist = 2000, .checkPoint = true},
      {.type = T::RockL, .dist = 2000, .checkPoint = true},
      {.type = T::BombH, .dist = 700, .checkPoint = true},
      {.type = T::EmptyCheckPoint},
      {.type = T::OctopusSensor, .dist = 500}},
     {T::RockL, T::BombL, T::RockL, T::RockL, T::BombH, T::EmptyCheckPoint, T::OctopusSensor},
     {{1, 1}, {2000, 2000}, {2100, 2100}, {1800, 1800}, {2100, 2100}, {500, 500}}},
    {"rocks after bombs take the ranges of the bomb's height",
     {{.type = T::BombM},
      {.type = T::RockL},
      {.type = T::BombL},
      {.type = T::RockH},
      {.type = T::BombH},
      {.type = T::RockH}},
     {T::BombM, T::RockL, T::BombL, T::RockH, T::BombH, T::RockH},
     {{2200, 2700}, {1300, 2000}, {1100, 2500}, {1300, 2000}, {1400, 2700}}},
    {"a stage holds until a row sets another, lower or higher",
     {{.type = T::RockL, .diffStage = 3},
      {.type = T::RockL},
      {.type = T::RockL, .diffStage = 2},
      {.type = T::RockL},
      {.type = T::RockL, .diffStage = 4}},
     {T::RockL, T::RockL, T::RockL, T::RockL, T::RockL},
     {{1300, 2000}, {1800, 2300}, {1800, 2300}, {1300, 2000}}},
    {"sensors, an empty checkpoint and the final rock have their own distances",
     {{.type = T::RockL},
      {.type = T::CustomSensor},
      {.type = T::EmptyCheckPoint},
      {.type = T::BombL},
      {.type = T::BombL},
      {.type = T::RockFinalSeaRocks}},
     {T::RockL, T::CustomSensor, T::EmptyCheckPoint, T::BombL, T::BombL, T::RockFinalSeaRocks},
     {{1200, 1200}, {400, 400}, {1300, 1300}, {300, 300}, {200 + kStop, 200 + kStop}}},
    {"the first final rock of the octopus sea leaves room for the camera to stop",
     {{.type = T::RockL},
      {.type = T::RockH, .dist = 300, .groupNum = 1, .rockFinalOctopus = true},
      {.type = T::RockH, .dist = 300, .groupNum = 2, .rockFinalOctopus = true}},
     {T::RockL, T::RockH, T::RockH},
     {{300 + kStop, 300 + kStop}, {300, 300}}},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class CourseTest : public testing::TestWithParam<Case> {};

TEST_P(CourseTest, ExpandsAndPlacesEveryObjectAtItsDistance) {
    const Case& c = GetParam();
    const std::vector<CourseRow> rows = expandSeaCourse(c.rows);
    ASSERT_THAT(typesOf(rows), ElementsAreArray(c.expanded));
    // Under one seed a drawn gap may fall within its range by chance, so the placement is repeated
    // under forty. The rows are expanded once, as expansion takes no random numbers.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        Log log;
        const std::vector<CoursePlace> places = placeSeaCourse(rows, placing(), random, log);
        ASSERT_EQ(places.size(), rows.size());
        EXPECT_EQ(places[0].x, 1000) << "the first row's own distance is never used";
        // Starts at the second object, because a gap needs a predecessor. The messages count from
        // one, so i = 1 is reported as object 2.
        for (size_t i = 1; i < places.size(); ++i) {
            const double gap = places[i].x - places[i - 1].x;
            EXPECT_GE(gap, c.gaps[i - 1].low) << "object " << i + 1 << ", seed " << seed;
            EXPECT_LE(gap, c.gaps[i - 1].high) << "object " << i + 1 << ", seed " << seed;
        }
        EXPECT_THAT(log.problems(), IsEmpty());
    }
}

// Cases are named by index because their sentences contain spaces and commas, which GoogleTest
// does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Rows, CourseTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CourseExpansion, OnlyTheLastCopyIsACheckpointAndCopiesCarryOnlyWhatRepeats) {
    const std::vector<CourseRow> rows = expandSeaCourse({
        {.type = T::RockH, .num = 3, .checkPoint = true, .diffStage = 2, .offY = -20, .rockType = 2, .action = "a"},
        {.type = T::RockL, .num = 1, .checkPoint = true},
        {.type = T::RockL, .num = 0, .checkPoint = true},
        {.type = T::BombArc4, .checkPoint = true},
    });
    // Nine rows come out: three copies, one row each for the counts 1 and 0, and four arc bombs.
    // Among copies the last carries the checkpoint, whereas an arc carries it on its first bomb,
    // hence true at index 5 and false at 6 to 8.
    EXPECT_THAT(checkPointsOf(rows), ElementsAre(false, false, true, true, true, true, false, false, false));
    EXPECT_EQ(rows[0].rockType, 2) << "the row itself keeps its fields";
    EXPECT_EQ(rows[0].action, "a");
    // Copies keep the stage and the vertical offset but lose num, rockType and action. Comparing
    // whole rows also catches a field that is carried over by mistake.
    EXPECT_EQ(rows[1], (CourseRow{.type = T::RockH, .diffStage = 2, .offY = -20}));
    EXPECT_EQ(rows[2], (CourseRow{.type = T::RockH, .checkPoint = true, .diffStage = 2, .offY = -20}));
    // A count is used up by the expansion even when it is 1 and there is nothing to copy.
    EXPECT_FALSE(rows[3].num);
}

TEST(CoursePlacement, AFirstStageGapBetweenRocksIsMostlyShortAndSometimesLong) {
    const std::vector<CourseRow> rows{{.type = T::RockL}, {.type = T::RockH}};
    int shortGaps = 0;
    int longGaps = 0;
    for (std::uint64_t seed = 1; seed <= 700; ++seed) {
        Random random(seed);
        Log log;
        const std::vector<CoursePlace> places = placeSeaCourse(rows, placing(), random, log);
        const double gap = places[1].x - places[0].x;
        ASSERT_GE(gap, 2700);
        ASSERT_LE(gap, 4000);
        // The two limits cut off the outer 30 percent of 2700 to 4000, a span of 1300: 2700 + 390
        // = 3090 and 4000 - 390 = 3610.
        shortGaps += gap <= 3090;
        longGaps += gap >= 3610;
    }
    // Two draws in seven are short and one long, besides what the full range gives.
    EXPECT_NEAR(shortGaps / 700.0, 2.0 / 7 + 4.0 / 7 * 0.3, 0.06);
    // Over 700 seeds this expects 100 long draws plus 0.3 * 400 = 120 from the full range, 220
    // gaps together; the short ones come to 320. The tolerance of 0.06 allows 42 gaps either way.
    EXPECT_NEAR(longGaps / 700.0, 1.0 / 7 + 4.0 / 7 * 0.3, 0.06);
}

TEST(CoursePlacement, AnOctopusSensorWithoutARangeFallsBackAndSaysSo) {
    Random random(3);
    Log log;
    const std::vector<CoursePlace> places =
        placeSeaCourse({{.type = T::RockL}, {.type = T::OctopusSensor}}, placing(), random, log);
    // The sensor is still placed, 1500 to 3000 beyond the rock, so a missing range costs a logged
    // problem and not the course.
    EXPECT_GE(places[1].x - places[0].x, 1500);
    EXPECT_LE(places[1].x - places[0].x, 3000);
    EXPECT_THAT(log.problems(), ElementsAre(testing::HasSubstr("distRange is invalid")));

    CoursePlacing withRange = placing();
    withRange.octopusSensorDistRange = SeaDistRanges::Range{700, 700};
    Log quiet;
    // The start at 1000 plus a range with both ends at 700 gives exactly 1700, whatever state the
    // first placement left random in.
    EXPECT_EQ(placeSeaCourse({{.type = T::RockL}, {.type = T::OctopusSensor}}, withRange, random, quiet)[1].x, 1700);
    EXPECT_THAT(quiet.problems(), IsEmpty());
}

}  // namespace
}  // namespace romp
