#include "playtest/walkthroughs/treasure.h"

#include <algorithm>
#include <utility>

namespace romp::walkthrough {
namespace {

constexpr double kCarryMs = 600;
/// The hint hand's swipe from a held-out gem stays this near it.
constexpr double kHintNearGem = 450;
constexpr double kTuneAwaitedMs = 20'000;
/// Longer than the pause between two notes of a tune.
constexpr double kTuneOverMs = 1600;
/// Longer than a tapped gem's pulse.
constexpr double kBetweenTapsMs = 600;
constexpr double kPulseGrowth = 1.15;
/// Locks that have fallen lie below this.
constexpr double kDoorBottom = 950;
constexpr int kMostTries = 40;
/// Coins lie on the middle pile here, seen from the middle of the screen's lower edge, while the view is in its middle.
constexpr Point kGoldFromMiddle{320, 90};
constexpr double kBetweenGoldTapsMs = 600;
constexpr double kCentredCrowd = 8;
constexpr double kSlowPanSwipe = 100;
constexpr double kNudgeMs = 100;
constexpr double kGlideMs = 700;
constexpr int kMostGoldTaps = 400;

}  // namespace

Sighting DoorOpener::look(std::string_view name) const {
    const std::vector<Sighting> found = player_.find(name);
    if (found.empty()) throw PlayerStuck("there is no " + std::string(name) + " before the door");
    return found.back();
}

void DoorOpener::digUpGem() {
    digUpChest();
    openChest();
}

void DoorOpener::digUpChest() {
    const auto markOrHole = [&]() -> std::optional<Sighting> {
        for (const char* name : {"xmark", "hole_1", "hole_2", "hole_3"}) {
            if (const auto found = player_.findOnScreen(name); found && found->alpha > 0) return found;
        }
        return std::nullopt;
    };
    for (int tries = 0; !player_.findOnScreen("hole_4"); ++tries) {
        if (tries == kMostTries) throw PlayerStuck("the dufus did not dig up the chest");
        if (const auto mark = markOrHole()) player_.tap(mark->centre());
        player_.wait(1000);
    }
    player_.wait(1500);
}

void DoorOpener::openChest() {
    for (int tries = 0; player_.findOnScreen("chest_top_closed") && player_.findOnScreen("chest_top_closed")->alpha > 0;
         ++tries) {
        if (tries == kMostTries) throw PlayerStuck("the chest did not open");
        player_.tap(look("chest").centre());
        player_.wait(1000);
    }
}

bool DoorOpener::isHeldOut(int gem) const {
    const std::vector<Sighting> found = player_.find(gemOf(gem));
    if (found.empty() || found.back().alpha < 0.99) return false;
    // The hint hand swipes up from the gem, where a child who hesitates looks.
    const std::optional<Sighting> hand = player_.findOnScreen("help_hand.png");
    return hand && hand->alpha > 0 && distance(hand->centre(), found.back().centre()) < kHintNearGem;
}

bool DoorOpener::isPlaced(int gem) const {
    const std::vector<Sighting> found = player_.find(gemOf(gem));
    return !found.empty() && distance(found.back().centre(), look(socketOf(gem)).centre()) < 5;
}

Sighting DoorOpener::waitForOffer(int gem) {
    if (!player_.waitUntil([&] { return isHeldOut(gem); }))
        throw PlayerStuck("the girl did not hold out " + gemOf(gem));
    return look(gemOf(gem));
}

void DoorOpener::carry(int gem, Point to) {
    const Point from = waitForOffer(gem).centre();
    player_.down(from);
    player_.slide(from, to, kCarryMs);
    player_.wait(100);
    player_.up(to);
}

void DoorOpener::dropFirstGem() {
    // A child may have put it in its socket already, or have it sliding there.
    if (!player_.waitUntil([&] { return isHeldOut(1) || isPlaced(1); })) {
        throw PlayerStuck("the girl did not hold out " + gemOf(1));
    }
    if (isPlaced(1)) return;
    carry(1, player_.screen().centre() + Point{0, 500});
    player_.wait(2000);
}

void DoorOpener::placeAll() {
    for (int gem = 1; gem <= 7; ++gem) {
        const auto isInSocket = [&] { return isPlaced(gem); };
        // Another finger may have put it there already.
        if (!isInSocket()) carry(gem, look(socketOf(gem)).centre());
        if (!player_.waitUntil(isInSocket, 2000)) throw PlayerStuck(gemOf(gem) + " did not go into its socket");
        player_.wait(300);
        restWidths_[gem - 1] = look(gemOf(gem)).width;
    }
}

int DoorOpener::pulsingGem() {
    for (int gem = 1; gem <= 7; ++gem) {
        const std::vector<Sighting> found = player_.find(gemOf(gem));
        double& rest = restWidths_[gem - 1];
        if (found.empty() || rest == 0) continue;
        // A gem that a child had struck when it was first seen in its socket is its own size once its pulse is over.
        rest = std::min(rest, found.back().width);
        if (found.back().width > kPulseGrowth * rest) return gem;
    }
    return 0;
}

std::vector<int> DoorOpener::listen() {
    // A tune that was over before anyone listened comes again only after a wrong note: the gems are struck in turn
    // until it plays. A struck gem may be the next note of a copy that someone else began, and so open a lock, or
    // even the last one.
    const auto isHeard = [&] { return pulsingGem() != 0 || locksOnDoor() == 0; };
    for (int gem = 1; !player_.waitUntil(isHeard, kTuneAwaitedMs); ++gem) {
        if (gem > 7) throw PlayerStuck("the door played no tune");
        tapGems({gem});
    }
    if (locksOnDoor() == 0) return {};
    std::vector<int> tune;
    int previous = 0;
    double lastStartMs = player_.nowMs();
    while (player_.nowMs() - lastStartMs < kTuneOverMs) {
        const int gem = pulsingGem();
        if (gem != 0 && gem != previous) {
            tune.push_back(gem);
            lastStartMs = player_.nowMs();
        }
        previous = gem;
        player_.tick();
    }
    return tune;
}

void DoorOpener::tapGems(const std::vector<int>& gems) {
    for (const int gem : gems) {
        player_.tap(look(gemOf(gem)).centre());
        player_.wait(kBetweenTapsMs);
    }
}

long DoorOpener::locksOnDoor() const {
    const std::vector<Sighting> found = player_.find("lock");
    return std::ranges::count_if(found, [](const Sighting& lock) { return lock.y < kDoorBottom; });
}

void DoorOpener::openLocks(long missOnLocksLeft) {
    for (int tries = 0; locksOnDoor() > 0; ++tries) {
        if (tries == kMostTries) throw PlayerStuck("the door's locks did not open");
        const long before = locksOnDoor();
        std::vector<int> tune = listen();
        if (std::exchange(missOnLocksLeft, 0) == before) {
            // A wrong first note, as a child may strike: the locks rattle and the tune comes again.
            tune = {tune.front() % 7 + 1};
        }
        tapGems(tune);
        // Either the lock falls, or the tune plays again.
        player_.waitUntil([&] { return locksOnDoor() < before || pulsingGem() != 0; }, 8000);
    }
}

void DoorOpener::enterGoldCave() {
    if (!player_.waitUntil([&] { return !player_.find("depth1_left.png").empty(); }, 60'000))
        throw PlayerStuck("the gold cave did not open");
    player_.wait(1000);
}

void DoorOpener::pan(double dx, double ms) {
    const Bounds screen = player_.screen();
    const Point start{(screen.xMin + screen.xMax) / 2, screen.yMin + 300};
    player_.down(start);
    player_.slide(start, start + Point{dx, 0}, 100);
    player_.wait(ms);
    player_.up(start + Point{dx, 0});
}

void DoorOpener::centreView() {
    const Bounds screen = player_.screen();
    const double middle = (screen.xMin + screen.xMax) / 2;
    for (int tries = 0;; ++tries) {
        // The crowd stands in the middle of the back, which follows the view a tenth of its way.
        const double off = look("crowd").x - middle;
        if (std::abs(off) < kCentredCrowd) return;
        if (tries == kMostTries) throw PlayerStuck("the gold cave could not be turned back to its middle");
        pan(off < 0 ? kSlowPanSwipe : -kSlowPanSwipe, kNudgeMs);
        player_.wait(kGlideMs);
    }
}

Point DoorOpener::goldAtHand() const {
    const Bounds screen = player_.screen();
    return {(screen.xMin + screen.xMax) / 2 - kGoldFromMiddle.x, screen.yMax - kGoldFromMiddle.y};
}

void DoorOpener::tapGoldUntilEmpty() {
    for (int taps = 0;; ++taps) {
        if (taps == kMostGoldTaps) throw PlayerStuck("the gold did not run out");
        player_.tap(goldAtHand());
        player_.wait(kBetweenGoldTapsMs);
        if (player_.hears("touch_gold.mp3")) return;
    }
}

void DoorOpener::leave() {
    player_.tapOn("backButton");
    player_.wait(300);
    player_.tapOn("backButton");
    player_.waitForScene("navMap");
}

void playTreasure(Player& player) {
    DoorOpener opener(player);
    player.wait(3000);
    // A child may have opened the door already: the locks have fallen, or the gold cave shows.
    if (opener.locksOnDoor() > 0) {
        opener.digUpGem();
        opener.dropFirstGem();
        opener.placeAll();
        opener.openLocks(5);
    }
    opener.enterGoldCave();
    // A look round, to the right and back.
    opener.pan(300, 1500);
    opener.pan(-300, 1500);
    opener.centreView();
    opener.tapGoldUntilEmpty();
    player.wait(3000);
    opener.leave();
}

}  // namespace romp::walkthrough
