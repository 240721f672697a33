#include "playtest/walkthroughs/seaOctopus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "playtest/walkthroughs/sighting.h"

namespace romp::walkthrough {
namespace {

constexpr double kStepMs = 100;
// The bomb counter's digits stand below this line, in the corner.
constexpr double kCounterBelow = 1300;
// A whole high rock stands taller than this; a low one is about 910 tall.
constexpr double kLowestHighRock = 1200;
// A bomb fired when a high rock is this near reaches it before the ship does.
constexpr double kFireReach = 1100;
constexpr double kFireEveryMs = 700;
// A ship counts as wrecked only while it is still short of a rock's middle. A jump of three quarters of the highest,
// started when a low rock lies this far ahead, clears its near half and is down in time for a bomb floating after it;
// coming down from the jump before, it jumps as soon as it may, since the jumps of a row of rocks would otherwise
// start later and later.
constexpr double kJumpAhead = 950;
constexpr double kJumpClearsFrom = 1250;
// Coming down: this far above its rest on the water.
constexpr double kDescending = 100;
// Too high to jump: this far above it.
constexpr double kAirborne = 245;
// Still too high from the last jump to jump again, and a low rock this near: a bomb it is.
constexpr double kLastJumpAhead = 520;
// A swipe lifts the ship at once; another so soon after would only add to the same jump.
constexpr double kJumpEveryMs = 1000;
// The sea goes by at twenty units a tick while the camera moves.
constexpr double kSeaSpeed = 20 * 30.0 / 1000;
// A hop that starts when a bomb floating above the hull lies this near takes it on board.
constexpr double kHopAhead = 350;
constexpr double kHopFrom = 150;
constexpr double kHopMargin = 40;
// A swipe's length sets how high the ship rises, from the least to the highest jump.
constexpr double kLeastSwipe = 25;
constexpr double kFullSwipe = 400;
constexpr double kRockSwipe = 320;
constexpr double kLowestJump = 130;
constexpr double kHighestJump = 560;
constexpr double kThrowEveryMs = 2600;
constexpr double kOctopusUpAbove = 1000;
constexpr double kVoyageMs = 420'000;

std::pair<long, long> sizeOf(const Sighting& sighting) {
    return {std::lround(sighting.width), std::lround(sighting.height)};
}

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
    // The rocks as they are built, and the ship at rest once it has dropped into the water at the start.
    if (wholeSizes_.empty()) {
        for (const Sighting& rock : player_.find("rock"))
            wholeSizes_.insert(sizeOf(rock));
    }
    if (!restY_ && now_ >= 2000) restY_ = ship->y;
    const double restY = restY_.value_or(ship->y);
    const bool airborne = ship->y < restY - kAirborne;
    const bool descending = ship->y < restY - kDescending;

    if (now_ - lastChest_ > 1000) {
        if (const std::optional<Sighting> chest = player_.findOnScreen("treasure_1_coins")) {
            player_.tap(chest->centre());
            lastChest_ = now_;
            return;
        }
    }

    // The nearest whole rock ahead; a shattered one's pieces fly apart and change its size.
    std::optional<Sighting> rock;
    for (const Sighting& seen : player_.find("rock")) {
        if (seen.alpha < 0.5 || seen.x - ship->x < 50 || !wholeSizes_.contains(sizeOf(seen))) continue;
        if (!rock || seen.x < rock->x) rock = seen;
    }
    // Where it stands on the screen: it stays put only while the view stands, whatever the ship does. The course
    // behind an octopus waits off screen, and stands still too.
    const bool inSight = rock && rock->x < player_.screen().xMax;
    const std::optional<double> nearest = inSight ? std::optional(rock->x) : std::nullopt;
    stopped_ = nearest && lastRockX_ && std::abs(*nearest - *lastRockX_) < 3;
    lastRockX_ = nearest;

    if (const std::optional<Sighting> foe = octopus()) {
        if (fight && foe->y < kOctopusUpAbove && foe->x > ship->x && now_ - lastTap_ > kThrowEveryMs) tap(deck);
        return;
    }
    // At the wreck the view stands still: fire at it until the gem comes.
    if (stopped_) {
        if (fireAtWreck && now_ - lastTap_ > 400) tap(deck);
        return;
    }
    const double rockIn = rock ? rock->x - ship->x : INFINITY;
    // The nearest bomb still floating ahead, and whether it floats high enough to need a hop.
    std::optional<Sighting> bomb;
    for (const Sighting& seen : player_.find("bomb")) {
        if (seen.alpha < 0.5 || seen.y < 0 || seen.y > kCounterBelow || seen.x <= ship->x) continue;
        if (!bomb || seen.x < bomb->x) bomb = seen;
    }
    const double bombIn = bomb ? bomb->x - ship->x : INFINITY;
    const bool mayFire = now_ - lastTap_ > kFireEveryMs && heldBombs() > 0;
    if (rock && rock->height > kLowestHighRock) {
        if (rockIn < kFireReach && mayFire) return tap(deck);
    } else if (rock) {
        // Coming down from a jump over the rock before, it jumps again as soon as it may, unless a bomb on the way
        // is to be taken first.
        const bool early = descending && bombIn > rockIn;
        if (rockIn <= (early ? kJumpClearsFrom : kJumpAhead) && !airborne && now_ - lastJump_ > kJumpEveryMs) {
            jumpedRockX_ = rock->x;
            return jump(kRockSwipe);
        }
        // Still too high from the last jump to jump again, and too near to wait for the water: a bomb it is.
        if (rockIn < kLastJumpAhead && mayFire && !isJumpedOver(*rock)) return tap(deck);
    }
    // A hop up to a bomb that floats above the hull, just as high as it floats.
    const double above = bomb ? ship->y - bomb->y : 0;
    if (above > kHopFrom && bombIn < kHopAhead && !airborne && now_ - lastJump_ > kJumpEveryMs) {
        const double rise = std::clamp(above + kHopMargin, kLowestJump, kHighestJump);
        return jump(kLeastSwipe + (rise - kLowestJump) / (kHighestJump - kLowestJump) * (kFullSwipe - kLeastSwipe));
    }
}

bool Helmsman::isJumpedOver(const Sighting& rock) const {
    if (!jumpedRockX_) return false;
    const double expected = *jumpedRockX_ - kSeaSpeed * (now_ - lastJump_);
    return std::abs(rock.x - expected) < 150;
}

void Helmsman::tap(Point at) {
    player_.tap(at);
    lastTap_ = now_;
}

void Helmsman::jump(double length) {
    const Bounds screen = player_.screen();
    // Over open water on the right, clear of the ship, the plants and their chests.
    const Point from{screen.xMax - 300, screen.yMax - 350};
    const Point to = from - Point{0, length};
    player_.down(from);
    player_.slide(from, to, 100);
    player_.up(to);
    lastJump_ = now_;
}

void playSeaOctopus(Player& player) {
    Helmsman helm(player);
    const auto inGame = [&] { return player.scene() == "game"; };
    // The first octopus is left alone until it has wrecked the ship once. Taking over past the last octopus, it sails
    // on and breaks the wreck.
    helm.fight = false;
    if (!helm.sailUntil([&] { return helm.octopus().has_value() || !inGame(); }, kVoyageMs))
        throw PlayerStuck("neither an octopus nor the end of the voyage came");
    if (!inGame()) return;
    if (!helm.sailUntil([&] { return player.hears("ship_crash.mp3"); }, 90'000))
        throw PlayerStuck("the first octopus never reached the ship");
    helm.fight = true;
    if (!helm.sailUntil([&] { return !inGame(); }, kVoyageMs)) throw PlayerStuck("the voyage did not end");
}

}  // namespace romp::walkthrough
