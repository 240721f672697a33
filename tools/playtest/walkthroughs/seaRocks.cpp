#include "playtest/walkthroughs/seaRocks.h"

#include <algorithm>
#include <cmath>

namespace romp::walkthrough {
namespace {

constexpr double kTickMs = 1000.0 / 30;
/// The sea goes by at twenty units a tick while the camera moves.
constexpr double kSeaSpeed = 20 / kTickMs;
/// A full jump clears a low rock that lies from about 500 to 1300 ahead of the hull's middle when it starts. From the
/// water it starts late, so that the ship is still high when a bomb floating behind the rock comes by; coming down from
/// the jump before, as early as it may, since the jumps of a row of rocks would otherwise start later and later.
constexpr double kJumpAhead = 640;
constexpr double kJumpClearsFrom = 1250;
constexpr double kLastJumpAhead = 520;
constexpr double kDescending = 100;
/// Jumps over a row of low rocks take a little longer than the sea takes to bring the next one, so a jump started from
/// the way down later than this would come down on the rock after it: a bomb clears this one instead, and the ship is
/// back on the water in time to jump the next from there.
constexpr double kLateJumpAhead = 600;
/// A bomb flies on at about the height it leaves the ship; fired from higher than this over the water, it passes over
/// the lowest rocks.
constexpr double kHighestLowRockShot = 265;
/// Long enough for a bomb to reach a low rock near the ship; if the rock is still whole after that, it missed.
constexpr double kLowRockShotMs = 500;
/// A bomb fired when a rock is this near reaches it before the ship does.
constexpr double kFireReach = 1100;
constexpr double kFireEveryMs = 650;
/// A hop that starts when a high bomb lies this near takes it on board, and is down again in time for the next bomb on
/// the water. It never lifts the ship so high that it could not jump at once for a rock.
constexpr double kBombJumpAhead = 350;
constexpr double kHopSwipe = 110;
constexpr double kHopEveryMs = 1000;
constexpr double kFullSwipe = 900;
/// The counter's digits, left of its bomb.
constexpr double kOnesLeftOfIcon = 65;
constexpr double kTensLeftOfIcon = 95;
constexpr double kHighBombAboveRest = 250;
/// A chest under the water is taken only when nothing else needs doing soon.
constexpr double kFreeSea = 1300;
constexpr double kScreenMargin = 150;
constexpr int kStillTicks = 5;
constexpr double kStructureShotEveryMs = 1600;
/// A shot at the structure: from the water, or from a jump of that swipe once it has risen for so long.
struct Volley {
    double swipe = 0;
    double waitMs = 0;
};
constexpr Volley kVolleys[] = {{}, {900, 600}, {150, 400}, {900, 300}, {}, {400, 500}, {900, 900}, {150, 200}};
constexpr double kLongestVoyageMs = 12 * 60'000;
/// After each crash the jumps for low rocks start a little earlier or later, so that a pilot who keeps crashing at the
/// same place tries it differently, as a child would.
constexpr double kJumpShifts[] = {0, -120, 120, -240, 240};
/// The ship rests on the water once it has stayed at one height for so long.
constexpr int kRestingTicks = 15;

std::pair<long, long> sizeOf(const Sighting& sighting) {
    return {std::lround(sighting.width), std::lround(sighting.height)};
}

}  // namespace

RockPilot::RockPilot(Player& player) : player_(player) {
    player_.waitForScene("game");
    // It drops into the water at the start and settles; taken up later, it may be in the air or wrecked.
    double lastY = player_.waitFor("ship_mid").y;
    int stillTicks = 0;
    const bool hasSettled = player_.waitUntil([&] {
        const std::optional<Sighting> now = ship();
        stillTicks = now && std::abs(now->y - lastY) < 0.5 ? stillTicks + 1 : 0;
        lastY = now ? now->y : lastY;
        return stillTicks >= kRestingTicks;
    });
    if (!hasSettled) throw PlayerStuck("the ship never came to rest on the water");
    restY_ = lastY;
    learnWholeSizes();
    chestsAtStart_ = player_.find("treasure_1_coins").size();
}

std::optional<Sighting> RockPilot::ship() const {
    return player_.findOnScreen("ship_mid");
}

void RockPilot::learnWholeSizes() {
    // No bomb reaches beyond the screen's right edge, so the rocks there are whole, however the voyage went so far.
    for (const Sighting& rock : player_.find("rock")) {
        if (rock.x > player_.screen().xMax) wholeSizes_.insert(sizeOf(rock));
    }
}

bool RockPilot::isWhole(const Sighting& rock) const {
    return wholeSizes_.contains(sizeOf(rock));
}

std::optional<Sighting> RockPilot::rockAhead(Point ship) const {
    std::optional<Sighting> nearest;
    for (const Sighting& rock : player_.find("rock")) {
        if (rock.x <= ship.x || !isWhole(rock) || isDealtWith(rock)) continue;
        if (!nearest || rock.x < nearest->x) nearest = rock;
    }
    return nearest;
}

bool RockPilot::isDealtWith(const Sighting& rock) const {
    if (!dealtWith_ || player_.nowMs() > dealtWith_->untilMs) return false;
    const double expected = dealtWith_->x - kSeaSpeed * (player_.nowMs() - dealtWith_->sinceMs);
    return std::abs(rock.x - expected) < 150;
}

void RockPilot::dealWith(const Sighting& rock, double forMs) {
    dealtWith_ = DealtWith{rock.x, player_.nowMs(), player_.nowMs() + forMs};
}

int RockPilot::bombsHeld() const {
    std::optional<Sighting> icon;
    for (const Sighting& bomb : player_.find("bomb")) {
        if (bomb.y > restY_ + kCounterBelowRest) icon = bomb;
    }
    if (!icon) return 0;
    int held = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        for (const Sighting& shown : player_.find(std::to_string(digit))) {
            if (std::abs(shown.y - icon->y) > icon->height) continue;
            if (std::abs(shown.x - (icon->x - kOnesLeftOfIcon)) < 10) held += digit;
            if (std::abs(shown.x - (icon->x - kTensLeftOfIcon)) < 10) held += 10 * digit;
        }
    }
    return held;
}

std::optional<Sighting> RockPilot::highBombAhead(Point ship) const {
    std::optional<Sighting> nearest;
    for (const Sighting& bomb : player_.find("bomb")) {
        // Bombs on board wait above the screen, and the counter's picture lies below the sea floor.
        const bool floats = bomb.y > player_.screen().yMin && bomb.y < restY_ - kHighBombAboveRest;
        if (!floats || bomb.x <= ship.x) continue;
        if (!nearest || bomb.x < nearest->x) nearest = bomb;
    }
    return nearest;
}

bool RockPilot::seesBombAhead(Point ship) const {
    return std::ranges::any_of(player_.find("bomb"), [&](const Sighting& bomb) {
        return bomb.x > ship.x && bomb.y > player_.screen().yMin && bomb.y < restY_ + kCounterBelowRest;
    });
}

bool RockPilot::seesHighRockAhead(Point ship) const {
    return std::ranges::any_of(player_.find("rock"),
                               [&](const Sighting& rock) { return rock.x > ship.x && isHigh(rock) && isWhole(rock); });
}

bool RockPilot::isAtStructure() {
    const std::optional<Sighting> chest = player_.findOnScreen("chest_top");
    if (!chest) {
        chestStill_ = 0;
        return false;
    }
    // Once the sea has stopped, the ship stays before the structure until a restart takes it back along the course.
    chestStill_ = std::abs(chest->x - chestX_) < 1 || chestStill_ >= kStillTicks ? chestStill_ + 1 : 0;
    chestX_ = chest->x;
    return chestStill_ >= kStillTicks;
}

void RockPilot::jump(double length) {
    const Bounds screen = player_.screen();
    // Over open water on the right, clear of the ship, the plants and their chests.
    const Point from{screen.xMax - 300, screen.yMax - 350};
    const Point to = from - Point{0, std::min(length, screen.height() - 400)};
    player_.down(from);
    player_.slide(from, to, 100);
    player_.up(to);
    lastJumpMs_ = player_.nowMs();
}

void RockPilot::fire(Point ship) {
    player_.tap(ship);

    lastFireMs_ = player_.nowMs();
}

bool RockPilot::takeFind() {
    const Bounds screen = player_.screen();
    for (const Sighting& chest : player_.find("treasure_1_coins")) {
        const bool reachable = chest.x > screen.xMin + kScreenMargin && chest.x < screen.xMax - kScreenMargin &&
                               chest.y < screen.yMax && chest.alpha == 1;
        if (!reachable) continue;
        player_.tap(chest.centre());
        ++chestTaps_;
        return true;
    }
    return false;
}

int RockPilot::findsTaken() const {
    return static_cast<int>(chestsAtStart_ - player_.find("treasure_1_coins").size());
}

void RockPilot::attackStructure(Point ship) {
    const double now = player_.nowMs();
    if (now - lastFireMs_ < kStructureShotEveryMs) {
        player_.tick();
        return;
    }
    if (shotsAtStructure_++ == 0) ++attacks_;

    // From the water and from several heights of a jump, in a turn that goes on from one attack to the next, so that
    // each attack hits the structure differently.
    const Volley volley = kVolleys[shotsFired_++ % std::size(kVolleys)];
    if (volley.swipe > 0) {
        jump(volley.swipe);
        player_.wait(volley.waitMs);
    }
    fire(this->ship().value_or(Sighting{ship.x, ship.y}).centre());
}

void RockPilot::step() {
    if (player_.hears("ship_crash.mp3")) {
        if (!std::exchange(isCrashing_, true)) {
            ++crashes_;
            wantsToCrash = false;
            dealtWith_.reset();
        }
        player_.tick();
        return;
    }
    isCrashing_ = false;
    const std::optional<Sighting> found = ship();
    if (!found) {
        player_.tick();
        return;
    }
    const Point at = found->centre();
    learnWholeSizes();
    if (isAtStructure()) {
        attackStructure(at);
        return;
    }
    shotsAtStructure_ = 0;
    const double now = player_.nowMs();
    const bool mayFire = now - lastFireMs_ > kFireEveryMs;
    const std::optional<Sighting> rock = rockAhead(at);
    const double rockIn = rock ? rock->x - at.x : INFINITY;
    if (rock && isHigh(*rock)) {
        if (!wantsToCrash && rockIn < kFireReach && mayFire) return fire(at);
    } else if (rock) {
        // Coming down from a jump over the rock before, it jumps as soon as it may, or it would come down on this one.
        const bool descending = at.y < restY_ - kDescending;
        const bool hitsLowRock = at.y > restY_ - kHighestLowRockShot;
        const double shift = kJumpShifts[crashes_ % std::size(kJumpShifts)];
        if (rockIn <= (descending ? kJumpClearsFrom : kJumpAhead) + shift && !isAirborne(at)) {
            if (descending && rockIn < kLateJumpAhead && mayFire && bombsHeld() > 0) {
                dealWith(*rock, kLowRockShotMs);
                return fire(at);
            }
            dealWith(*rock, INFINITY);
            return jump(kFullSwipe);
        }
        // Still too high from the last jump to jump again, and too near to wait for the water: a bomb it is, once the
        // ship has come down far enough for it to hit.
        if (rockIn < kLastJumpAhead && mayFire && hitsLowRock) {
            dealWith(*rock, kLowRockShotMs);
            return fire(at);
        }
    }
    const std::optional<Sighting> bomb = highBombAhead(at);
    if (bomb && bomb->x - at.x < kBombJumpAhead && !isAirborne(at) && now - lastJumpMs_ > kHopEveryMs) {
        return jump(kHopSwipe);
    }
    if (rockIn > kFreeSea && takeFind()) return;
    player_.tick();
}

bool RockPilot::sailUntil(const std::function<bool()>& done, double ms) {
    return player_.waitUntil(
        [&] {
            step();
            return done();
        },
        ms);
}

void RockPilot::sailToTheGem() {
    const double giveUpMs = player_.nowMs() + kLongestVoyageMs;
    while (player_.scene() == "game" && !player_.hasExited()) {
        if (player_.nowMs() > giveUpMs) throw PlayerStuck("the voyage never reached the gem");
        step();
    }
}

void playSeaRocks(Player& player) {
    RockPilot pilot(player);
    const Point start = pilot.ship().value_or(Sighting{}).centre();
    const bool hasHighRockAhead = pilot.seesHighRockAhead(start);
    // Into the next high rock: on a whole voyage the first, which comes after the first checkpoint and the bombs
    // behind it. Every checkpoint before a high rock has bombs behind it.
    if (hasHighRockAhead) {
        pilot.wantsToCrash = true;
        while (pilot.crashes() == 0) {
            if (player.scene() != "game") throw PlayerStuck("the level ended before the ship crashed");
            pilot.step();
        }
        player.wait(4000);
        const std::optional<Sighting> ship = pilot.ship();
        if (!ship || !pilot.seesBombAhead(ship->centre()))
            throw PlayerStuck("the ship did not sail again from the checkpoint before the bombs");
    }
    pilot.sailToTheGem();
    if (hasHighRockAhead && pilot.crashes() == 0) throw PlayerStuck("the ship never crashed");
    if (pilot.chestTaps() > 0 && pilot.findsTaken() == 0) throw PlayerStuck("no chest that it tapped was taken");
}

}  // namespace romp::walkthrough
