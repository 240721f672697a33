#include "playtest/walkthroughs/seaOctopus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "playtest/walkthroughs/sighting.h"

namespace romp::walkthrough {
namespace {

constexpr double kStepMs = 100;
// The bomb counter's digits stand below this line, in the corner.
constexpr double kCounterBelow = 1300;
// A high rock's first piece stands above this line, a low one's below.
constexpr double kHighRockTop = 600;
// A bomb fired this far from a high rock reaches it while it stands high enough.
constexpr double kFireFrom = 760;
constexpr double kFireTo = 1010;
constexpr double kJumpLowRockFrom = 450;
constexpr double kJumpLowRockTo = 650;
constexpr double kJumpHighBombFrom = 180;
constexpr double kJumpHighBombTo = 380;
constexpr double kThrowEveryMs = 2600;
constexpr double kOctopusUpAbove = 1000;
constexpr double kVoyageMs = 420'000;

}  // namespace

bool Helmsman::sailUntil(const std::function<bool()>& done, double ms) {
    for (double sailed = 0; sailed < ms; sailed += kStepMs) {
        if (done()) return true;
        player_.wait(kStepMs);
        now_ += kStepMs;
        steer();
    }
    return done();
}

int Helmsman::heldBombs() const {
    std::vector<std::pair<double, int>> digits;
    for (int digit = 0; digit <= 9; ++digit) {
        for (const Sighting& seen : player_.find(std::to_string(digit))) {
            if (seen.y > kCounterBelow && seen.alpha > 0.5) digits.emplace_back(seen.x, digit);
        }
    }
    if (digits.empty()) return 0;
    const double ones = std::ranges::max(digits).first;
    int count = 0;
    for (const auto& [x, digit] : digits)
        count += x == ones ? digit : 10 * digit;
    return count;
}

std::optional<Sighting> Helmsman::octopus() const {
    return seen(player_, "octopus_body_no_eyes");
}

void Helmsman::steer() {
    const std::vector<Sighting> ships = player_.find("ship_mid");
    const auto ship = std::ranges::find_if(ships, [](const Sighting& s) { return s.alpha > 0.5 && s.y < 2000; });
    if (ship == ships.end()) return;
    const Point deck{ship->x, ship->y - 50};

    if (now_ - lastChest_ > 1000) {
        if (const std::optional<Sighting> chest = player_.findOnScreen("treasure_1_coins")) {
            player_.tap(chest->centre());
            lastChest_ = now_;
            return;
        }
    }

    std::vector<double> highs;
    std::vector<double> lows;
    for (int kind = 1; kind <= 3; ++kind) {
        for (const Sighting& piece : player_.find("rock" + std::to_string(kind) + "_p1")) {
            const double ahead = piece.x - ship->x;
            if (piece.alpha < 0.5 || piece.y > 2000 || ahead < 50) continue;
            (piece.y < kHighRockTop ? highs : lows).push_back(ahead);
        }
    }
    std::ranges::sort(highs);
    std::ranges::sort(lows);
    std::vector<double> all = highs;
    all.insert(all.end(), lows.begin(), lows.end());
    // Where the nearest rock stands on the screen: it stays put only while the view stands, whatever the ship does.
    const std::optional<double> nearest = all.empty() ? std::nullopt : std::optional(std::ranges::min(all) + ship->x);
    const bool stopped = nearest && lastRockX_ && std::abs(*nearest - *lastRockX_) < 3;
    lastRockX_ = nearest;
    stopped_ = stopped;

    if (const std::optional<Sighting> foe = octopus()) {
        if (fight && foe->y < kOctopusUpAbove && foe->x > ship->x && now_ - lastTap_ > kThrowEveryMs) tap(deck);
        return;
    }
    // At the wreck the view stands still: fire at it until the gem comes.
    if (stopped && fireAtWreck && now_ - lastTap_ > 400) tap(deck);
    if (!highs.empty() && highs[0] > kFireFrom && highs[0] < kFireTo && now_ - lastTap_ > 700 && heldBombs() > 0)
        tap(deck);

    std::vector<double> highBombs;
    for (const Sighting& bomb : player_.find("bomb")) {
        const double ahead = bomb.x - ship->x;
        if (bomb.alpha > 0.5 && bomb.y > 300 && bomb.y < 700 && ahead > kJumpHighBombFrom && ahead < kJumpHighBombTo)
            highBombs.push_back(ahead);
    }
    const bool highRockNear = !highs.empty() && highs[0] < 700;
    const bool lowRockNext = !lows.empty() && lows[0] > kJumpLowRockFrom && lows[0] < kJumpLowRockTo &&
                             (highs.empty() || highs[0] > lows[0]);
    if (now_ - lastJump_ > 1500 && ((!highBombs.empty() && !highRockNear) || lowRockNext)) jump();
}

void Helmsman::tap(Point at) {
    player_.tap(at);
    lastTap_ = now_;
}

void Helmsman::jump() {
    player_.down({1000, 1300});
    player_.move({1000, 1100});
    player_.move({1000, 900});
    player_.up({1000, 900});
    lastJump_ = now_;
}

void playSeaOctopus(Player& player) {
    Helmsman helm(player);
    const auto inGame = [&] { return player.scene() == "game"; };
    // The first octopus is left alone until it has wrecked the ship once.
    helm.fight = false;
    if (!helm.sailUntil([&] { return helm.octopus().has_value(); }, kVoyageMs))
        throw PlayerStuck("the first octopus never came");
    if (!helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 90'000))
        throw PlayerStuck("the first octopus never reached the ship");
    helm.fight = true;
    if (!helm.sailUntil([&] { return !inGame(); }, kVoyageMs)) throw PlayerStuck("the voyage did not end");
}

}  // namespace romp::walkthrough
