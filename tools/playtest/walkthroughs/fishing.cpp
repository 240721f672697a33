/*
 * Plays the fishing level by watching a small patch of water round the line and swiping up on the
 * rod when the wanted catch is inside it. `castUntil` drives both halves, first for fish and then
 * for the bottle, and differs between them in what is worth a cast and what ends it.
 */
#include "playtest/walkthroughs/fishing.h"

#include <algorithm>

namespace romp::walkthrough {
namespace {

/// The water round the line in the fishing view, down to where the deep fish swim.
constexpr Bounds kNearTheLine{1390, 900, 1550, 1310};
constexpr double kLongestWaitMs = 5 * 60'000;

bool seesNearTheLine(const Player& player, std::string_view name) {
    return std::ranges::any_of(player.find(name), [](const Sighting& s) { return kNearTheLine.contains(s.centre()); });
}

bool seesMap(const Player& player) {
    return player.findOnScreen("map_rear").has_value();
}

void castUntil(Player& player, bool (*isWorthCasting)(const Player&), const std::function<bool()>& isDone,
               const std::string& complaint) {
    // Set once per call on the player's clock, so the fish and the bottle get five minutes each.
    const double giveUpMs = player.nowMs() + kLongestWaitMs;
    while (!isDone()) {
        if (player.nowMs() > giveUpMs || player.hasExited()) throw PlayerStuck(complaint);
        // With nothing at the line the loop still has to tick, or the deadline would not come
        // nearer.
        isWorthCasting(player) ? swipeUpOnRod(player) : player.tick();
    }
}

}  // namespace

bool seesFishAtLine(const Player& player) {
    return seesNearTheLine(player, "fish");
}

bool seesBottleAtLine(const Player& player) {
    return seesNearTheLine(player, "bottle");
}

void swipeUpOnRod(Player& player) {
    player.drag(kOnTheRod, kOnTheRod - Point{0, 300}, 130);
}

void fillTheBucket(Player& player) {
    // The map counts as well, so a level already finished passes through here and through
    // `catchTheBottle` without a cast.
    const auto isFull = [&] { return player.findOnScreen("square") || seesMap(player); };
    castUntil(player, seesFishAtLine, isFull, "the bucket never filled with fish");
}

void catchTheBottle(Player& player) {
    castUntil(
        player, seesBottleAtLine, [&] { return seesMap(player); }, "the bottle was never caught");
}

void playFishing(Player& player) {
    player.waitForScene("game");
    fillTheBucket(player);
    catchTheBottle(player);
    player.waitForScene("navMap");
}

}  // namespace romp::walkthrough
