/*
 * Builds the maze's door table from forty seeds and follows each exit to see that it lands on a
 * door that exists. Floors 1 to 9 share one set of rules, and floor 10, which has no way up, is
 * checked by itself. Rows and columns count from 1, while the list of a floor's doors is indexed
 * from 0, so place {10, 2} is at(1).
 */
#include "levels/cave/maze/DoorTable.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/core/Random.h"

namespace romp::cave {
namespace {

TEST(CaveDoors, EveryFloorHasOneWayUpAndTheTopLeadsToTheFinish) {
    std::set<int> upCols;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const DoorTable table(random);
        ASSERT_EQ(table.floorCount(), 10);
        for (int row = 1; row < 10; ++row) {
            int ups = 0;
            for (const Door& door : table.floor(row)) {
                ASSERT_TRUE(door.exit);
                const DoorPlace to = *door.exit;
                ASSERT_GE(to.col, 1);
                ASSERT_LE(to.col, static_cast<int>(table.floor(to.row).size()));
                if (to.row > row) {
                    ++ups;
                    EXPECT_EQ(to.row, row + 1);
                    if (row == 9) {
                        EXPECT_EQ(to, (DoorPlace{10, 1}));
                    }
                    // Compares addresses, so upDoor must hand out the table's own door and not an
                    // equal copy; finish is held to the same below.
                    EXPECT_EQ(&table.upDoor(row), &door);
                    if (row == 5) upCols.insert(door.place.col);
                } else if (door.kind == ExitKind::Same) {
                    EXPECT_EQ(to.row, row);
                    EXPECT_NE(to, door.place);
                } else {
                    // From floor 5, for example, a Down2 door must lead to floor 3 and the
                    // remaining kind to floor 4.
                    EXPECT_EQ(to.row, row - (door.kind == ExitKind::Down2 ? 2 : 1));
                }
            }
            EXPECT_EQ(ups, 1);
        }
        EXPECT_EQ(table.floor(10).at(0).exit, (DoorPlace{10, 2}));
        EXPECT_TRUE(table.isFinish(table.floor(10).at(1)));
        EXPECT_EQ(&table.finish(), &table.floor(10).at(1));
    }
    // The way up moves from one build to the next.
    EXPECT_GT(upCols.size(), 2u);
}

}  // namespace
}  // namespace romp::cave
