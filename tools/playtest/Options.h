#pragma once

#include <optional>
#include <span>
#include <string>

#include "playtest/Game.h"
#include "playtest/playMonkey.h"

namespace romp {

/// The playtest tool's command line.
struct PlaytestOptions {
    GameOptions game;
    std::string walkthrough;
    std::string shots;
    std::optional<double> monkeyMinutes;
    /// Of the walkthrough, which is then of one level.
    std::optional<Interruption> interruption;
    /// Of game time, after which the walkthrough of one level stops and the console takes over.
    std::optional<double> pauseMs;

    /// Throws `std::invalid_argument` with a line for the user.
    static PlaytestOptions parse(std::span<const std::string> arguments);
};

}  // namespace romp
