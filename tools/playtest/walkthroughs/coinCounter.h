#pragma once

#include <optional>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The number on the coin counter in the top right corner, read as a player reads it: the one digit that shows in
/// each place. None where there is no counter, and while it rolls.
std::optional<int> readCoinCounter(const Player& player);

}  // namespace romp::walkthrough
