#include "playtest/walkthroughs/coinCounter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace romp::walkthrough {
namespace {

constexpr int kPlaces = 5;
constexpr double kPlaceSpacing = 35;
/// The coin stands this far right of the ones, and the counter this near the top right corner.
constexpr double kCoinBesideOnes = 75;
constexpr double kCornerReach = 300;
/// How far a digit's centre may lie from its place, in either direction.
constexpr double kPlaceSlack = 10;

std::optional<Sighting> coinInCorner(const Player& player) {
    const Bounds screen = player.screen();
    std::optional<Sighting> coin;
    for (const Sighting& sighting : player.find("coin")) {
        const bool isInCorner = sighting.x > screen.xMax - kCornerReach && sighting.x < screen.xMax &&
                                sighting.y > screen.yMin && sighting.y < screen.yMin + kCornerReach;
        if (isInCorner && sighting.alpha > 0.99) coin = sighting;
    }
    return coin;
}

}  // namespace

std::optional<int> readCoinCounter(const Player& player) {
    const std::optional<Sighting> coin = coinInCorner(player);
    if (!coin) return std::nullopt;
    const double ones = coin->x - kCoinBesideOnes;

    std::array<std::optional<int>, kPlaces> shown;
    for (int digit = 0; digit <= 9; ++digit) {
        for (const Sighting& sighting : player.find(std::to_string(digit))) {
            const double place = (ones - sighting.x) / kPlaceSpacing;
            const long nearest = std::lround(place);
            const bool isOnCounter = std::abs(sighting.y - coin->y) < kPlaceSlack &&
                                     std::abs(place - static_cast<double>(nearest)) * kPlaceSpacing < kPlaceSlack &&
                                     nearest >= 0 && nearest < kPlaces;
            if (!isOnCounter || sighting.alpha <= 0) continue;
            // A digit that fades, or two in one place, is a counter on the move.
            if (sighting.alpha < 0.99 || shown[nearest]) return std::nullopt;
            shown[nearest] = digit;
        }
    }

    // The places are filled from the ones upward, with none shown above the highest.
    int size = 0;
    while (size < kPlaces && shown[size])
        ++size;
    if (size == 0 || std::any_of(shown.begin() + size, shown.end(), [](auto digit) { return digit.has_value(); }))
        return std::nullopt;
    int number = 0;
    for (int place = size - 1; place >= 0; --place)
        number = number * 10 + *shown[place];
    return number;
}

}  // namespace romp::walkthrough
