/*
 * Plays the beach level as a finger would, finding things by name and answering with taps, drags
 * and held swipes. Steps that may need several tries run through `persist`, which looks at the
 * goal before it acts, so one already done costs nothing and one that keeps failing ends in
 * `PlayerStuck`. No progress is stored between steps: `solveAll` reads it from the slot and the
 * palm, and the item one step leaves in the slot lets the next one start.
 */
#include "playtest/walkthroughs/digging.h"

#include <algorithm>

#include "playtest/walkthroughs/sling.h"

namespace romp::walkthrough {
namespace {

/// Bare sand, where a swipe touches nothing else.
constexpr Point kSwipeStart{1024, 1500};
constexpr double kRunSwipe = 400;
constexpr double kLevelWith = 250;
constexpr double kArmsReach = 350;
constexpr int kMostAttempts = 60;

/// From the captain's head to where a finger starts to aim.
constexpr Point kAimStart{0, -250};

constexpr int kSymbols = 9;

}  // namespace

Sighting Beachcomber::look(std::string_view name) const {
    const std::vector<Sighting> found = player_.find(name);
    // `std::ranges::min` on an empty range is undefined, so this check has to come first.
    if (found.empty()) throw PlayerStuck("there is no " + std::string(name) + " on the beach");
    return std::ranges::min(found, {}, &Sighting::x);
}

bool Beachcomber::holds(std::string_view item) const {
    const auto slot = player_.findOnScreen("square");
    return slot && std::ranges::any_of(player_.find(item), [&](const Sighting& icon) {
               // An icon that is faded or still away from the slot does not count: with a slot 120
               // wide the centres must be less than 30 apart.
               return icon.alpha == 1 && distance(icon.centre(), slot->centre()) < slot->width / 4;
           });
}

void Beachcomber::waitToHold(std::string_view item) {
    if (!player_.waitUntil([&] { return holds(item); })) throw PlayerStuck(std::string(item) + " was not collected");
}

void Beachcomber::persist(std::string_view goal, const std::function<bool()>& isDone,
                          const std::function<void()>& attempt) {
    for (int attempts = 0; !isDone(); ++attempts) {
        // The goal is checked before the count, so the sixtieth attempt may still succeed, and a
        // sixty-first is never made.
        if (attempts == kMostAttempts) throw PlayerStuck("could not " + std::string(goal));
        attempt();
    }
}

void Beachcomber::swipe(double dx, double ms) {
    const Point end = kSwipeStart + Point{dx, 0};
    player_.down(kSwipeStart);
    player_.slide(kSwipeStart, end, 100);
    player_.wait(ms);
    player_.up(end);
}

void Beachcomber::walkTo(std::string_view name) {
    const auto way = [&] { return look(name).x - look("captain").x; };
    const auto isThere = [&] {
        // Looser than the 500 at which the finger lifts below: up to 750 off on either side is
        // accepted, so stopping a little early or late needs no further run.
        return std::abs(way()) < 3 * kLevelWith && player_.screen().contains(look(name).centre());
    };
    persist("reach " + std::string(name), isThere, [&] {
        const double direction = way() > 0 ? 1 : -1;
        const Point end = kSwipeStart + Point{direction * kRunSwipe, 0};
        player_.down(kSwipeStart);
        player_.slide(kSwipeStart, end, 100);
        // The sign lets one test serve both ways: with the goal 480 to the left, -1 * -480 is
        // under 500 and the run ends. Overrunning makes the product negative, which ends it too.
        const bool hasArrived = player_.waitUntil([&] { return direction * way() < 2 * kLevelWith; }, 4000);
        player_.up(end);
        if (hasArrived) player_.wait(1500);
    });
}

void Beachcomber::collectPouches() {
    while (sees("treasure")) {
        // Counted anew for each pouch, since the goal is one fewer than now and not none at all.
        const size_t left = player_.find("treasure").size();
        persist(
            "take a pouch", [&] { return player_.find("treasure").size() < left; },
            [&] {
                walkTo("treasure");
                player_.tap(look("tres_pouch").centre());
                player_.wait(1500);
            });
    }
}

void Beachcomber::digOut() {
    const auto markOrHole = [&]() -> std::optional<Sighting> {
        for (const char* name : {"xmark", "hole_1", "hole_2", "hole_3"}) {
            if (const auto found = player_.findOnScreen(name)) return found;
        }
        return std::nullopt;
    };
    persist(
        "dig up the chest", [&] { return player_.findOnScreen("hole_4").has_value(); },
        [&] {
            // With neither mark nor hole in view the attempt is just a wait, yet it counts towards
            // the limit.
            if (const auto mark = markOrHole()) player_.tap(mark->centre());
            player_.wait(1000);
        });
    player_.wait(1000);
}

void Beachcomber::fetchKey() {
    walkTo("keyMark");
    if (const auto barrel = player_.findOnScreen("barrel")) player_.tap(barrel->centre());
    player_.wait(2000);
    digOut();
    persist(
        "open the chest", [&] { return holds("key"); },
        [&] {
            player_.tapOn("chest");
            player_.wait(1000);
        });
}

void Beachcomber::digUpLockedChest() {
    walkTo("lockMark");
    digOut();
}

std::optional<Sighting> Beachcomber::inHand(std::string_view item) const {
    const Sighting captain = look("captain");
    for (const Sighting& found : player_.find(item)) {
        // A picture of the same name farther from the captain, or not fully opaque, is passed
        // over.
        if (found.alpha == 1 && distance(found.centre(), captain.centre()) < kArmsReach) return found;
    }
    return std::nullopt;
}

Point Beachcomber::askFor(std::string_view item, std::string_view thing) {
    persist(
        "be offered " + std::string(item), [&] { return inHand(item).has_value(); },
        [&] {
            player_.tapOn(thing);
            player_.wait(1000);
        });
    // `persist` returns straight after a check that found the item, with no wait between, so there
    // is a value here.
    return inHand(item)->centre();
}

void Beachcomber::carry(Point from, Point to) {
    player_.down(from);
    player_.slide(from, to, 600);
    player_.wait(300);
    player_.up(to);
}

void Beachcomber::fetchHandle() {
    digUpLockedChest();
    const Point key = askFor("keyItem", "lock");
    carry(key, look("lock").centre());
    waitToHold("handle");
}

void Beachcomber::fetchSword() {
    walkTo("sword");
    const Point handle = askFor("handleItem", "sword");
    // Smaller y is higher up, so the handle is let go 100 above the sword's centre.
    carry(handle, look("sword").centre() - Point{0, 100});
    waitToHold("sword");
}

void Beachcomber::fetchSlingshot() {
    walkTo("slingshotItem");
    persist(
        "cut the rope", [&] { return holds("slingshot"); },
        [&] {
            if (const auto slingshot = player_.findOnScreen("slingshot_rope"))
                player_.tap(slingshot->centre() + Point{0, 150});
            player_.wait(1000);
        });
}

int Beachcomber::coconutsInPalm() const {
    return static_cast<int>(player_.find("hangingCoconut").size());
}

void Beachcomber::raiseSlingshot() {
    walkTo("hangingCoconut");
    persist(
        "raise the slingshot", [&] { return sees("aimLine"); },
        [&] {
            player_.tapOn("hangingCoconut");
            player_.wait(1000);
        });
    player_.wait(1000);
}

void Beachcomber::shoot(double lowering) {
    pullSling(player_, look("captain").centre() + kAimStart, lowering);
}

void Beachcomber::knockCoconutLoose() {
    // Taken once, before the first shot, so a coconut that falls later than the wait below still
    // counts at the next check.
    const int hanging = coconutsInPalm();
    const auto hasHit = [&] { return coconutsInPalm() < hanging; };
    double lowering = 0;
    persist("hit a coconut", hasHit, [&] {
        shoot(lowering);
        player_.waitUntil(hasHit, 2500);
        // Each miss lowers the aim by one step, and the remainder brings it back to the steepest
        // shots after a whole sweep. The next coconut starts from 0 again.
        lowering = std::fmod(lowering + kAngleStep, kWholeAngleDrag);
    });
}

void Beachcomber::shootCoconuts() {
    // With an empty palm `walkTo` would find nothing to walk to and throw.
    if (coconutsInPalm() > 0) raiseSlingshot();
    while (coconutsInPalm() > 0) {
        knockCoconutLoose();
        player_.wait(4500);
    }
}

Point Beachcomber::turnRockFor(Point coconut) {
    for (int number = 1; number <= kSymbols; ++number) {
        const std::string symbol = 's' + std::to_string(number);
        const auto mark = player_.findOnScreen(symbol + "_c");
        // The symbol belonging to the coconut is the one shown within its own width of the
        // coconut's centre. For number 3 that mark is `s3_c`, while `s3` is the one sought on the
        // rock.
        if (!mark || distance(mark->centre(), coconut) > mark->width) continue;

        const auto rockX = [&] { return look("hatch_lines").x; };
        persist(
            "turn the rock", [&] { return std::abs(look(symbol).x - rockX()) < 50; },
            [&] {
                // Both positions are read afresh for each drag, as the last one has moved the
                // symbol. The drag starts on the symbol's own row.
                const Point onRow{rockX(), look(symbol).y};
                player_.drag(onRow, onRow + Point{-150, 0});
                player_.wait(1600);
            });
        player_.wait(500);
        return look(symbol).centre();
    }
    throw PlayerStuck("the coconut has no symbol");
}

void Beachcomber::placeCoconut() {
    const Point hole = turnRockFor(askFor("coconutItem", "hatch_lines"));
    // Asked for again, because turning the rock takes time and the earlier position may no longer
    // hold; a coconut still held out needs no tap.
    carry(askFor("coconutItem", "hatch_lines"), hole);
    player_.wait(1000);
}

void Beachcomber::fillRock() {
    walkTo("hatch_lines");
    persist(
        "fill the rock", [&] { return !sees("square"); }, [&] { placeCoconut(); });
    player_.waitFor("gem_red");
}

void Beachcomber::solveAll() {
    // The slot is also gone once the rock is filled, so its absence alone does not mean a fresh
    // beach; coconuts must still hang too.
    if (!sees("square") && coconutsInPalm() > 0) fetchKey();
    // Each check reads the slot after the step before it has ended, so a full run passes through
    // them all, while one taken up with the handle in the slot starts at the sword.
    if (holds("key")) fetchHandle();
    if (holds("handle")) fetchSword();
    if (holds("sword")) fetchSlingshot();
    shootCoconuts();
    fillRock();
}

void playDigging(Player& player) {
    player.waitFor("captain");
    player.wait(4000);
    Beachcomber beach(player);
    beach.collectPouches();
    beach.solveAll();
}

}  // namespace romp::walkthrough
