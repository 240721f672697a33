/*
 * Checks the voyage in three stages: the rows it expands to, the length they take up when placed
 * with 200 seeds, and the objects a SeaCourse builds from them. The first two need only the data
 * and a random source, while the last runs on the sea fixture with sheets and groups.
 */
#include "levels/seaRocks/voyage.h"

#include <gmock/gmock.h>

#include <map>

#include "../../levelkits/sea/SeaTest.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaCourse.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"

namespace romp::seaRocks {
namespace {

using T = CourseType;

TEST(Voyage, WritesOutToTheObjectsAndCheckpointsOfTheWholeCourse) {
    const std::vector<CourseRow> rows = expandSeaCourse(voyage());
    ASSERT_EQ(rows.size(), 65u);
    std::map<T, int> counts;
    std::vector<size_t> checkPoints;
    for (size_t i = 0; i < rows.size(); ++i) {
        ++counts[rows[i].type];
        // Counted from 1, so the last entry expected below, 54, is rows[53]. A row counts either
        // by its flag or by its type.
        if (rows[i].checkPoint || rows[i].type == T::EmptyCheckPoint) checkPoints.push_back(i + 1);
    }
    // The eight counts add up to the 65 rows, so a row of another type cannot slip in unnoticed.
    EXPECT_EQ(counts[T::BombL], 20);
    EXPECT_EQ(counts[T::BombM], 2);
    EXPECT_EQ(counts[T::BombH], 8);
    EXPECT_EQ(counts[T::RockL], 14);
    EXPECT_EQ(counts[T::RockH], 16);
    EXPECT_EQ(counts[T::CustomSensor], 3);
    EXPECT_EQ(counts[T::EmptyCheckPoint], 1);
    EXPECT_EQ(counts[T::RockFinalSeaRocks], 1);
    EXPECT_THAT(checkPoints, testing::ElementsAre(6, 18, 31, 43, 53, 54));
    EXPECT_EQ(rows[53].purpose, CoursePurpose::SensorBombsFinalStructure);
}

TEST(Voyage, TheFinalStructureLiesWithinTheCoursesReachForEverySeed) {
    const std::vector<CourseRow> rows = expandSeaCourse(voyage());
    constexpr double kStop = 1000;
    // Starting at exactly 0 makes the last x a length, once the stop distance put in here is taken
    // off again.
    CoursePlacing placing{.startRange = {0, 0}};
    placing.ranges.distStopCameraSensorFinalRock = kStop;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        // A fresh generator for each seed, so a seed that fails can be tried alone with the same
        // result.
        Random random(seed);
        Log log;
        const double length = placeSeaCourse(rows, placing, random, log).back().x - kStop;
        EXPECT_GE(length, 70'330) << seed;
        EXPECT_LE(length, 83'530) << seed;
    }
}

class LaidOutVoyage : public test::SeaTest {
protected:
    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Ref<Group> layer = stage.addGroup();
    Ref<Group> inventory = stage.addGroup();
    BombHandler handler{sea, *inventory};
    // Declared last because it is built from the sheet, the layer and the handler above. Both ends
    // of the start range are 2000, which leaves the start no room to vary.
    SeaCourse course{sea,
                     {.insertTo = *layer,
                      .data = voyage(),
                      .placing = {.startRange = {2000, 2000}},
                      .rocks = seaRocksLook(rocksSheet),
                      .bombHandler = handler}};
};

TEST_F(LaidOutVoyage, TheLastCheckpointInPlayLiesJustBeforeTheLastBombs) {
    std::vector<const SeaObject*> checkPoints;
    for (const auto& object : course.objects()) {
        if (object->isCheckPoint()) checkPoints.push_back(object.get());
    }
    ASSERT_EQ(checkPoints.size(), 6u);
    // Behind the last one come the strip where the last bombs begin, the bombs, the final rock and its stop strip.
    const auto& objects = course.objects();
    const auto last = std::ranges::find(objects, checkPoints.back(), [](const auto& object) { return object.get(); });
    // The distance to the end counts the checkpoint itself as the first 1. This must hold before
    // the loop below, which steps on from the checkpoint without looking for the end.
    ASSERT_EQ(objects.end() - last, 1 + 1 + kBombsBeforeStructure + 2);
    for (auto bomb = last + 2; bomb != last + 2 + kBombsBeforeStructure; ++bomb)
        EXPECT_EQ((*bomb)->kind(), SeaKind::Bomb);
    // A difference of two places, so the start at 2000 drops out of it.
    EXPECT_EQ((*(last + 2))->initX() - checkPoints.back()->initX(), 1300) << "the first bomb in clear water after it";
}

}  // namespace
}  // namespace romp::seaRocks
