/*
 * Checks two functions of a position against tables whose rows lie on both sides of each
 * threshold, so that a limit moved by a single unit fails a row.
 */
#include "levels/bridge/rules.h"

#include <gtest/gtest.h>

namespace romp::bridge {
namespace {

TEST(BridgeRules, APirateStartsAgainFromTheLastCheckpointPassed) {
    const struct {
        double x;
        int checkpoint;
    } cases[] = {{-850, 0}, {5803, 0}, {5804, 1}, {11606, 1}, {11607, 2}, {16560, 2}};
    for (const auto& [x, checkpoint] : cases)
        EXPECT_EQ(checkpointFor(x), checkpoint) << x;
}

// The far limit is measured back from the rock: 16973 - 5500 = 11473 still creates clouds, while
// at 11474 existing ones fade and missing ones stay away. The near limit is exclusive, as 800 does
// nothing and 801 creates.
TEST(BridgeRules, CloudsComeOverTheChasmAndAreNotMadeAgainNearTheFarRock) {
    constexpr double kRock = 16973;
    const struct {
        bool haveClouds;
        double x;
        CloudsChange change;
    } cases[] = {
        {false, 800, CloudsChange::None},
        {false, 801, CloudsChange::Create},
        {true, 5000, CloudsChange::None},
        {true, kRock - 5499, CloudsChange::Fade},
        {false, kRock - 5500, CloudsChange::Create},
        // Once they have faded, they stay away for the rest of the flight.
        {false, kRock - 5499, CloudsChange::None},
        {false, 16500, CloudsChange::None},
    };
    for (const auto& [haveClouds, x, change] : cases)
        EXPECT_EQ(cloudsChange(haveClouds, x, kRock), change) << haveClouds << " at " << x;
}

}  // namespace
}  // namespace romp::bridge
