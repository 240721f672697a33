#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Game.h"

namespace romp {

/// Lets the monkey play that much game time, starting the game again, with its saved progress, whenever the back key
/// has closed it. `onStart` sees each run begin. Answers the error lines, and a line for a touch blocker
/// that stayed or a saved game that does not hold the progress.
std::vector<std::string> playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart = {});

}  // namespace romp
