#pragma once

#include <array>
#include <cstdint>

#include "platform/core/Random.h"
#include "platform/display/Geometry.h"

namespace romp {

class Runtime;
class Player;

/// Plays like a toddler: taps, drags and holds with several fingers at once, presses the back key and the corner
/// button, and puts the game aside, now and then to have it closed there. The same seed plays the same way.
class Monkey {
public:
    Monkey(Runtime& runtime, Player& player, std::uint64_t seed) : runtime_(runtime), player_(player), random_(seed) {}

    /// Plays that much game time, or until the game exits, and lifts its fingers.
    void play(double ms);

private:
    struct Finger {
        int ticksLeft = 0;  ///< 0 while it is lifted.
        Point position;
        Point step;
    };

    bool chance(double timesASecond);
    Point pickPlace();
    void press(int id);
    void advance(int id);

    Runtime& runtime_;
    Player& player_;
    Random random_;
    std::array<Finger, 4> fingers_;
    int restTicks_ = 0;
};

}  // namespace romp
