/*
 * Draws from bags built by createRandomTable, from a count or from a list of values, and checks
 * the order in which the values come out. A pass gives each value once, and a new pass must not
 * begin with the value that ended the one before. An ordered bag and an empty one are the special
 * cases.
 */
#include "toolkit/common/RandomTable.h"

#include <gmock/gmock.h>

#include <set>

#include "support/ToolkitTest.h"

namespace romp::common {
namespace {

using testing::ElementsAre;
using RandomTableTest = test::ToolkitTest;

TEST_F(RandomTableTest, EveryPassGivesEachValueOnceAndNoneComesTwiceRunning) {
    auto bag = createRandomTable(runtime, 3);
    std::set<std::vector<int>> orders;
    int previous = 0;
    for (int pass = 0; pass < 100; ++pass) {
        const std::vector<int> drawn{bag.giveRandomValue(), bag.giveRandomValue(), bag.giveRandomValue()};
        EXPECT_THAT(drawn, testing::UnorderedElementsAre(1, 2, 3));
        // std::exchange hands back the last value of the pass before while storing this one's; the
        // starting 0 matches none of 1 to 3.
        EXPECT_NE(drawn.front(), std::exchange(previous, drawn.back()));
        EXPECT_EQ(bag.prevValue(), previous);
        orders.insert(drawn);
    }
    // Three values have 3 * 2 * 1 = 6 orders, and a hundred passes must show them all.
    EXPECT_EQ(orders.size(), 6u);
}

TEST_F(RandomTableTest, TwoValuesAlternateAndOneRepeats) {
    auto two = createRandomTable(runtime, {"a", "b"});
    auto one = createRandomTable(runtime, {"only"});
    std::string previous;
    for (int draw = 0; draw < 50; ++draw) {
        const std::string value = giveRandomValue(two);
        EXPECT_NE(value, std::exchange(previous, value));
        EXPECT_EQ(giveRandomValue(one), "only");
    }
}

TEST_F(RandomTableTest, AnOrderedBagRepeatsItsOrder) {
    auto bag = createRandomTable(runtime, {"p", "q", "r"}, true);
    std::string drawn;
    for (int draw = 0; draw < 7; ++draw)
        drawn += bag.giveRandomValue();
    EXPECT_EQ(drawn, "pqrpqrp");
    // myInit lists the values in the reverse of the drawing order.
    EXPECT_THAT(bag.myInit(), ElementsAre("r", "q", "p"));
}

TEST_F(RandomTableTest, AnEmptyBagLogsAndGivesNothing) {
    auto bag = createRandomTable(runtime, -1);
    EXPECT_EQ(bag.giveRandomValue(), 0);
    EXPECT_FALSE(bag.prevValue());
    EXPECT_THAT(takeErrors(), ElementsAre(testing::StartsWith("ERROR: in M.giveRandomValue")));
    EXPECT_EQ(randChoose(runtime.random(), std::vector<std::string>{}), "");
}

}  // namespace
}  // namespace romp::common
