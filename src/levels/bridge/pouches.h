#pragma once

#include <array>
#include <optional>
#include <vector>

#include "characters/characterTypes.h"
#include "levels/bridge/layout.h"

namespace romp {
class Log;
class Random;
}  // namespace romp

namespace romp::bridge {

/// One place for a pouch: slots 1 to 10 hang on the planks of a segment, 11 to 20 on the rope above the same segment.
struct PouchSlot {
    bool show = false;
    /// Only this pirate's crossing shows the pouch.
    std::optional<CharacterType> owner;
};

using PouchSlots = std::array<PouchSlot, 2 * kSegments>;

/// Spreads the pouches still to be found (one flag a treasure of the level) over the bridge: never in the first two
/// segments, each on its plank or on the rope above it, and shared out among the pirates in turn.
PouchSlots distributePouches(std::vector<bool> unfound, Random& random, Log& log);

}  // namespace romp::bridge
