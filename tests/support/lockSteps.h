#pragma once

#include <string>

#include "playtest/driver/Player.h"

// What a person does at the parental lock.
namespace romp::test {

inline bool seesLock(const Player& player) {
    return !player.find("parentLock").empty();
}

/// Where the number lies that the prompt asks for, or else one of the others.
inline Point lockNumber(Player& player, bool isAskedFor = true) {
    player.waitFor("parentLock");
    for (int number = 1; number <= 9; ++number) {
        const auto shown = player.findOnScreen("parentLock_" + std::to_string(number) + ".png");
        if (shown && player.find("press " + std::to_string(number)).empty() != isAskedFor) return shown->centre();
    }
    throw PlayerStuck("the lock shows no such number");
}

/// Holds the right number until the lock has gone, and only then lifts the finger.
inline void passLock(Player& player) {
    const Point number = lockNumber(player);
    player.down(number);
    player.wait(3000);
    player.up(number);
    player.wait(200);
}

inline void failLock(Player& player) {
    player.tap(lockNumber(player, false));
    player.wait(600);
}

}  // namespace romp::test
