/*
 * Holds the door's tunes in a table with one row per stage and draws one variant from each row for
 * a visit.
 */
#include "levels/treasure/door/tunes.h"

#include "platform/core/Random.h"

namespace romp::treasure {

const std::array<std::array<Tune, kTuneVariants>, kGemCount>& tuneTable() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // By row the tunes have 3, 3, 4, 4, 5, 5 and 6 notes, each from 1 to kGemCount.
    static const std::array<std::array<Tune, kTuneVariants>, kGemCount> table{{
        {{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}}},
        {{{1, 3, 2}, {1, 3, 5}, {3, 7, 6}, {5, 6, 2}, {6, 4, 2}}},
        {{{6, 4, 2, 3}, {6, 3, 4, 5}, {2, 4, 1, 3}, {7, 5, 6, 4}, {1, 6, 6, 2}}},
        {{{4, 7, 1, 3}, {5, 5, 3, 7}, {1, 5, 4, 2}, {6, 3, 1, 5}, {4, 7, 3, 5}}},
        {{{1, 4, 4, 2, 3}, {6, 2, 3, 3, 4}, {7, 6, 1, 2, 6}, {3, 1, 2, 2, 6}, {5, 5, 2, 4, 3}}},
        {{{7, 5, 2, 3, 6}, {3, 1, 7, 2, 6}, {3, 7, 2, 1, 5}, {6, 4, 6, 2, 3}, {7, 2, 5, 1, 3}}},
        {{{5, 1, 5, 2, 4, 3}, {1, 3, 4, 2, 3, 1}, {6, 5, 5, 2, 3, 7}, {4, 2, 6, 7, 1, 3}, {2, 6, 3, 5, 7, 1}}},
    }};
    return table;
}

std::array<Tune, kGemCount> chooseTunes(Random& random) {
    std::array<Tune, kGemCount> chosen;
    for (int stage = 0; stage < kGemCount; ++stage)
        chosen[stage] = tuneTable()[stage][random.between(0, kTuneVariants - 1)];
    return chosen;
}

}  // namespace romp::treasure
