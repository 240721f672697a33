#include <gmock/gmock.h>

#include "levels/cave/run/Course.h"

namespace romp::cave {
namespace {

TEST(CaveCheckpoints, ABurnSendsTheGrannyBackToTheLastCheckpointThatSheHasReached) {
    // Floor k starts at 1000 (k - 1), and its mark lies 270 into it.
    std::array<double, kRunFloors> marks{};
    std::array<Gap, kGaps> gaps{};
    for (int i = 1; i < kRunFloors; ++i)
        marks[i] = 1000 * i + 270;
    const auto passUpTo = [&](int lastPassed) {
        for (int i = 0; i < kGaps; ++i)
            gaps[i].state = i < lastPassed ? GapState::Passed : GapState::None;
    };
    const struct {
        double x;
        int gapsPassed;
        int floor;
        int checkpoint;
    } cases[] = {
        {50, 0, 1, 1},    // at the start
        {3200, 3, 3, 1},  // across gap 3 but short of floor 4's mark
        {3400, 3, 4, 4},  // on floor 4 past its mark
        {4300, 3, 4, 4},  // beyond floor 5's mark in a jump over gap 4
        {6200, 6, 6, 4},  // across gap 6 but short of floor 7's mark
        {6400, 6, 7, 7},  // on floor 7
        {8200, 7, 8, 7},  // on floor 8, short of floor 9's mark
        {8500, 8, 9, 7},  // past the last gap
    };
    for (const auto& [x, gapsPassed, floor, checkpoint] : cases) {
        SCOPED_TRACE(x);
        passUpTo(gapsPassed);
        EXPECT_EQ(floorReached(marks, gaps, x), floor);
        EXPECT_EQ(checkpointFor(floor), checkpoint);
    }
}

}  // namespace
}  // namespace romp::cave
