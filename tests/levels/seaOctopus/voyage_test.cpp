/*
 * Checks the voyage from its written rows to its places in the sea. completeVoyage adds or mends
 * the ending and reports problems to the log, expandSeaCourse turns the rows into single objects,
 * and placeSeaCourse gives each an x position with the help of a random generator. The tests look
 * up objects by fixed index, so adding or removing one earlier in the voyage shifts those numbers.
 */
#include "levels/seaOctopus/voyage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace romp::seaOctopus {
namespace {

using T = CourseType;
// Heights are measured up from here, with y growing downwards; the last test passes 0 because it
// checks no height.
constexpr double kSeaBottom = 1028;

TEST(Voyage, WritesOutToTheObjectsOfTheWholeCourseEndingInTheWrecksRocks) {
    Log log;
    const std::vector<CourseRow> written = completeVoyage(voyageRows(), kSeaBottom, log);
    ASSERT_EQ(written.size(), 54u);
    const std::vector<CourseRow> rows = expandSeaCourse(written);
    ASSERT_EQ(rows.size(), 73u);
    std::map<T, int> counts;
    for (const CourseRow& row : rows)
        ++counts[row.type];
    // These eight counts add up to 73, the whole course, so there is no room for an object of
    // another type.
    EXPECT_EQ(counts[T::BombL], 24);
    EXPECT_EQ(counts[T::BombM], 2);
    EXPECT_EQ(counts[T::BombH], 4);
    EXPECT_EQ(counts[T::RockL], 14);
    EXPECT_EQ(counts[T::RockH], 21);
    EXPECT_EQ(counts[T::OctopusSensor], 3);
    EXPECT_EQ(counts[T::EmptyCheckPoint], 3);
    EXPECT_EQ(counts[T::CustomSensor], 2);
    EXPECT_EQ(rows[57].purpose, CoursePurpose::SensorBombsFinalStructure) << "the last checkpoint leads to the bombs";
    for (const CourseRow& row : rows) {
        if (row.type == T::EmptyCheckPoint) {
            EXPECT_TRUE(row.checkPoint) << "a restart can come back to each of them";
        }
    }
    for (int rock = 1; rock <= kFinalRocks; ++rock) {
        // Rock 1 is at index 67 and rock 6 at 72, the last of the 73; the fourth, checked below,
        // is at 70.
        const CourseRow& row = rows[66 + rock];
        EXPECT_TRUE(row.rockFinalOctopus && row.groupNum == rock) << rock;
    }
    EXPECT_EQ(rows[70].y, kSeaBottom - 110) << "the fourth rock stands high, over the wreck";
    EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Voyage, PutsTheOctopusesAndTheWreckWhereTheVoyageWantsThemOnEverySeed) {
    Log log;
    const std::vector<CourseRow> rows = expandSeaCourse(completeVoyage(voyageRows(), kSeaBottom, log));
    constexpr double kStop = 1000;
    // Ranges of zero width take the chance out of the start and the octopus sensors' distance, so
    // the spread allowed below comes from the rest of the course.
    CoursePlacing placing{.startRange = {0, 0}, .octopusSensorDistRange = SeaDistRanges::Range{1000, 1000}};
    placing.ranges.distStopCameraSensorFinalRock = kStop;
    const std::pair<double, double> expected[] = {{14'751, 17'451}, {38'101, 43'801}, {57'702, 65'902}};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Random random(seed);
        const std::vector<CoursePlace> places = placeSeaCourse(rows, placing, random, log);
        // A fresh generator for each seed lets a failure be repeated from the seed in its message.
        size_t octopus = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The windows in expected are matched in course order, one for each of the three
            // octopus sensors.
            if (rows[i].type != T::OctopusSensor) continue;
            EXPECT_GE(places[i].x, expected[octopus].first) << seed;
            EXPECT_LE(places[i].x, expected[octopus].second) << seed;
            EXPECT_EQ(places[i + 1].x - places[i].x, 400) << "its checkpoint follows close behind";
            ++octopus;
        }
        EXPECT_EQ(places[58].x - places[57].x, 1300) << "clear water before the last bombs";
        // The fixed stop distance is part of the gap before the first rock: a gap of 2300 leaves
        // 1300, within the 1100 to 1500 allowed.
        const double firstRock = places[67].x - places[66].x - kStop;
        EXPECT_GE(firstRock, 1100) << seed;
        EXPECT_LE(firstRock, 1500) << seed;
    }
    EXPECT_THAT(log.problems(), testing::IsEmpty());
}

TEST(Voyage, MendsACourseThatLacksItsCheckpointsBehindAnOctopusOrAtItsEnd) {
    Log log;
    const std::vector<CourseRow> rows =
        completeVoyage({{.type = T::RockL}, {.type = T::OctopusSensor}, {.type = T::BombL, .dist = 300}}, 0, log);
    EXPECT_THAT(log.problems(), testing::ElementsAre("ERROR: Put an emptyCheckPoint after octopusSensor"));
    // The bomb behind the octopus is turned into the checkpoint in place, not pushed back, so
    // three rows stay three; one row of bombs and the final rocks follow.
    ASSERT_EQ(rows.size(), 3u + 1 + kFinalRocks);
    EXPECT_EQ(rows[2].type, T::EmptyCheckPoint);
    EXPECT_TRUE(rows[2].checkPoint);
    EXPECT_EQ(rows[2].dist, 300) << "its other fields stay";
    EXPECT_EQ(rows[2].purpose, CoursePurpose::SensorBombsFinalStructure);
    EXPECT_EQ(rows[3].num, kBombsForWreck);

    const std::vector<CourseRow> bare = completeVoyage({{.type = T::RockL}}, 0, log);
    // Here nothing is converted: the rock stays at index 0 and the new checkpoint comes after it.
    EXPECT_EQ(bare[1].type, T::EmptyCheckPoint) << "a course without a checkpoint at its end is given one";
    EXPECT_TRUE(bare[1].checkPoint);
    EXPECT_EQ(bare[1].purpose, CoursePurpose::SensorBombsFinalStructure);
}

}  // namespace
}  // namespace romp::seaOctopus
