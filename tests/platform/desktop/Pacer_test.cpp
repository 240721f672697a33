/*
 * Feeds a Pacer ten seconds of frame times at several rates and counts the ticks it hands out.
 */
#include "platform/desktop/Pacer.h"

#include <gtest/gtest.h>

namespace romp {
namespace {

TEST(Pacer, KeepsThirtyTicksASecondAtAnyFrameRateButNeverJumpsAfterAStall) {
    for (const double frameMs : {7.0, 16.7, 40.0, 90.0}) {
        Pacer pacer;
        int ticks = 0;
        for (double wallMs = 0; wallMs < 10'000; wallMs += frameMs) {
            ticks += pacer.takeDueTicks(wallMs);
        }
        EXPECT_NEAR(ticks, 300, 2) << frameMs;
        // Some 500 ms, or 15 ticks, have passed, yet one is due.
        EXPECT_EQ(pacer.takeDueTicks(10'500), 1);
        EXPECT_DOUBLE_EQ(pacer.dueMs(), 10'500 + kTickMs);
    }
}

}  // namespace
}  // namespace romp
