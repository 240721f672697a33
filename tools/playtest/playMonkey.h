#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Game.h"

namespace romp {

struct MonkeyVerdict {
    std::vector<std::string> failures;
    /// The levels that the monkey left unwon, in the order of its runs, which their walkthroughs then played on.
    std::vector<std::string> finishedLevels;
};

/// Lets the monkey play that much game time, starting the game again, with its saved progress, whenever the back key
/// or closing it while put aside has ended it. `onStart` sees each run begin. When a run ends inside a level that is
/// still to be won, that level's walkthrough plays on from there. The failures are the error lines, and a line for a
/// touch blocker that stayed, a saved game that does not hold the progress or a level that its walkthrough could not
/// win after the monkey.
MonkeyVerdict playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart = {});

}  // namespace romp
