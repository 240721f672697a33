/*
 * Turns the flags of unfound treasures into pouch slots. The flags are padded to one a segment and
 * shuffled, those in the opening segments move further on, and each flag still set then gets an
 * owner and a place on plank or rope.
 */
#include "levels/bridge/pouches.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace romp::bridge {
namespace {

/// Segments that are passed before the pirate has found its way with the balloon.
constexpr int kClearSegments = 2;

template <class List>
void shuffle(List& list, Random& random) {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the loop does
    // not run.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::ranges::swap(list[i], list[random.between(0, i)]);
}

}  // namespace

PouchSlots distributePouches(std::vector<bool> unfound, Random& random, Log& log) {
    const int spare = kSegments - static_cast<int>(unfound.size());
    if (spare < 0) {
        log.note("ERROR: Bridge length too small to assign treasures!!!");
        unfound.resize(kSegments);
    } else if (spare > 0) {
        unfound.resize(kSegments, false);
        shuffle(unfound, random);
    }

    // With two or more spare segments at most 8 flags are set, and 8 segments lie beyond the clear
    // ones, so each flag moved finds room.
    if (spare >= kClearSegments) {
        std::vector<int> empty;
        for (int slot = kClearSegments; slot < kSegments; ++slot) {
            if (!unfound[slot]) empty.push_back(slot);
        }
        shuffle(empty, random);
        for (int slot = 0; slot < kClearSegments; ++slot) {
            if (!unfound[slot] || empty.empty()) continue;
            unfound[slot] = false;
            unfound[empty.back()] = true;
            empty.pop_back();
        }
    }

    std::array owners{CharacterType::Captain, CharacterType::Girl, CharacterType::Dufus, CharacterType::Granny};
    shuffle(owners, random);
    PouchSlots slots;
    size_t next = 0;
    for (int slot = 0; slot < kSegments; ++slot) {
        if (!unfound[slot]) continue;
        // The owners repeat after four, so 8 pouches give each pirate two.
        const PouchSlot pouch{.show = true, .owner = owners[next++ % owners.size()]};
        // Index 3 fills either 3 or 13, both in the same segment.
        slots[random.upTo(2) == 2 ? slot + kSegments : slot] = pouch;
    }
    return slots;
}

}  // namespace romp::bridge
