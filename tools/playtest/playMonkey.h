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

/// A break in a level's walkthrough: after `walkthroughMs` of game time, the monkey plays for `monkeyMs`.
struct Interruption {
    double walkthroughMs = 0;
    double monkeyMs = 0;
};

/// Starts the game in that level and plays its walkthrough up to the break, where the monkey takes over with the game's
/// seed, and then looks over the game and plays on as `playMonkey` does after a run. A walkthrough that is over before
/// its break is a failure, since the monkey then had nothing to interrupt.
MonkeyVerdict playInterrupted(GameOptions options, const std::string& levelId, Interruption interruption,
                              std::function<void(Game&)> onStart = {});

}  // namespace romp
