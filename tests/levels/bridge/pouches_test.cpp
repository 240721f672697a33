/*
 * Runs distributePouches with fixed ranges of seeds and checks the slots it returns, first one
 * call at a time and then as totals over 400 calls. Both tests read the result as two halves:
 * index s is the plank of a segment and index s + kSegments is the rope of the same segment. A
 * change to the order of the slots therefore breaks both tests.
 */
#include "levels/bridge/pouches.h"

#include <gmock/gmock.h>

#include <map>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace romp::bridge {
namespace {

TEST(BridgePouches, HangOnePerSegmentBeyondTheFirstTwoSharedOutInTurn) {
    const struct {
        int unfound;
        std::vector<int> pouchesPerPirate;  ///< sorted
    } cases[] = {{8, {2, 2, 2, 2}}, {5, {1, 1, 1, 2}}, {3, {1, 1, 1}}, {0, {}}};

    for (const auto& [unfound, perPirate] : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(std::to_string(unfound) + " unfound, seed " + std::to_string(seed));
            std::vector<bool> treasures(8, false);
            // A true flag stands for a treasure still to be found, and each of them is owed one
            // pouch: 5 true flags must give counts that add up to 5.
            std::fill_n(treasures.begin(), unfound, true);
            Random random(seed);
            Log log;
            const PouchSlots slots = distributePouches(treasures, random, log);

            std::map<CharacterType, int> owned;
            for (int segment = 0; segment < kSegments; ++segment) {
                const PouchSlot& plank = slots[segment];
                const PouchSlot& rope = slots[segment + kSegments];
                EXPECT_FALSE(plank.show && rope.show) << "segment " << segment + 1;
                if (segment < 2) {
                    EXPECT_FALSE(plank.show || rope.show) << "segment " << segment + 1;
                }
                for (const PouchSlot& slot : {plank, rope}) {
                    EXPECT_EQ(slot.show, slot.owner.has_value());
                    if (slot.owner) ++owned[*slot.owner];
                }
            }
            // Sorted, because which pirate gets the odd pouch may differ from seed to seed. A
            // pirate without a pouch never enters the map, so 3 unfound gives {1, 1, 1} and not
            // {0, 1, 1, 1}.
            std::vector<int> counts;
            for (const auto& [owner, count] : owned)
                counts.push_back(count);
            std::ranges::sort(counts);
            EXPECT_EQ(counts, perPirate);
            EXPECT_THAT(log.problems(), testing::IsEmpty());
        }
    }
}

TEST(BridgePouches, LandOnPlanksAndRopesOfEverySegmentBeyondTheFirstTwoInTheLongRun) {
    std::map<int, int> perSlot;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Random random(seed);
        Log log;
        const PouchSlots slots = distributePouches({true, true, true, true, false, false, false, false}, random, log);
        for (int slot = 0; slot < 2 * kSegments; ++slot)
            perSlot[slot] += slots[slot].show;
    }
    // Half the segments carry one of the four, on the plank or on the rope: a quarter of the visits for each slot.
    for (int slot = 0; slot < 2 * kSegments; ++slot) {
        // The remainder folds the rope half onto the plank half, so slots 0, 1, kSegments and
        // kSegments + 1 must stay at zero. A quarter of 400 visits is 100, and the limit of 60
        // leaves room for chance.
        const bool isClear = slot % kSegments < 2;
        EXPECT_TRUE(isClear ? perSlot[slot] == 0 : perSlot[slot] > 60) << "slot " << slot + 1 << ": " << perSlot[slot];
    }
}

}  // namespace
}  // namespace romp::bridge
