#pragma once

#include <functional>
#include <optional>

#include "playtest/driver/Player.h"

namespace romp::walkthrough {

/// The jungle's chase by touch: a finger held down runs the girl, and a quick flick up jumps her over the rock ahead.
class ChaseRunner {
public:
    /// Where the finger goes down: bare sand.
    static constexpr Point kFinger{1024, 1300};
    /// A flick with the next rock this far ahead clears it; one much nearer trips her.
    static constexpr double kGoodJump = 550;
    static constexpr double kLateJump = 220;

    explicit ChaseRunner(Player& player) : player_(player) {}

    /// The girl while she runs from the natives.
    std::optional<Sighting> girl() const;
    /// The distance to the next rock ahead of her.
    std::optional<double> rockAhead() const;
    int rocksBehind() const;
    /// The natives have the pirates, and the brawl is on.
    bool caught() const;

    /// Holds a finger down and flicks it up whenever the next rock comes within `jumpAt`, until she has no rock ahead,
    /// the natives catch her, `until` answers true or `ms` have gone.
    void runAndJump(double jumpAt, double ms, const std::function<bool()>& until = {});
    /// Stands still until the natives catch the pirates, and waits for the new run.
    void getCaught();
    /// Over every rock that is left, back to the start after any catch, and on past the last one until the pirates
    /// are away.
    void runToTheEnd();
    /// Once caught, once tripped over a rock jumped too late, and then over every rock to the granny and the gem; taken
    /// up past the last rock, on to the end.
    void play();

private:
    Player& player_;
};

/// The whole jungle: its pouches and stations, the statue, and the chase with a catch and a trip on the way. Taken up
/// part of the way, it plays what is left.
void playNatives(Player& player);

}  // namespace romp::walkthrough
