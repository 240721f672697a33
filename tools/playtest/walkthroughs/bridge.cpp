#include "playtest/walkthroughs/bridge.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "playtest/walkthroughs/sighting.h"

namespace romp::walkthrough {
namespace {

constexpr const char* kPirates[] = {"girl", "granny", "captain", "dufus"};
constexpr double kLongestCrossingMs = 6 * 60'000;
/// Where the far rock's left edge lies along the bridge, and the checkpoints before it.
constexpr double kRockLeftAlong = 16973;
constexpr double kCheckpoints[] = {5803, 11607};
/// The pirate's middle, as a player sees it, and the place by which the level reckons its checkpoints lie a little
/// apart: one lost this near a checkpoint may start again from either side of it.
constexpr double kCheckpointSlack = 100;
/// How far ahead a bird is watched. One whose middle is above the balloon's middle, but not high above, is passed
/// underneath, and one a little below it is passed over.
constexpr double kBirdWatch = 600;
constexpr double kPassOverBelow = 200;
constexpr double kBirdHighAbove = 300;
/// The far rock's foot, in the heights of `Place`.
constexpr double kRockBottomY = 768;
/// A pirate whose feet are below this height has lost the balloon, and one above the other is back in the air.
constexpr double kLostBelow = 570;
constexpr double kBackAbove = 260;
/// The pirate is kept about this high, low enough that the pouches on the bridge are in sight, and when it passes under
/// a bird it sinks no lower than the other.
constexpr double kCruiseY = 400;
constexpr double kLowestY = 500;
/// A pouch that has been touched flies off to the coins, and is not touched again on its way.
constexpr double kPouchFlightMs = 1500;
/// How far ahead a pouch below the screen's edge is looked out for, to sink towards it.
constexpr double kPouchWatch = 1600;

bool atEntrance(const Player& player) {
    return seen(player, "bridgeEntrance").has_value();
}

/// The gem shows whole once the last pirate is across.
bool isWon(const Player& player) {
    return player.scene() != "game" || seen(player, "gem_green").has_value();
}

/// The bags of the pouches in sight; the finder sees each bag once more as a taller object with its rope.
std::vector<Sighting> pouchBags(const Player& player) {
    std::vector<Sighting> bags;
    for (const Sighting& pouch : player.find("pouch_hang")) {
        if (pouch.alpha < 0.9) continue;
        const auto same =
            std::ranges::find_if(bags, [&](const Sighting& bag) { return std::abs(bag.x - pouch.x) < 1; });
        if (same == bags.end()) {
            bags.push_back(pouch);
        } else if (pouch.height < same->height) {
            *same = pouch;
        }
    }
    return bags;
}

/// Where to touch a pouch whose bag shows at least half, away from the button in the corner.
std::optional<Point> touchOnPouch(const Player& player) {
    const Bounds view = player.screen();
    for (const Sighting& bag : pouchBags(player)) {
        if (bag.x > view.xMin + 150 && bag.x < view.xMax - 60 && bag.y > view.yMin + 200 && bag.y < view.yMax)
            return Point{bag.x, std::min(bag.y, view.yMax - 30)};
    }
    return std::nullopt;
}

/// Whether a tap is called for, welcome (it may as well take a pouch), or would lead the balloon into a bird.
enum class Tap { Now, May, Never };

/// The checkpoint from which a pirate who lost its balloon at that place starts again.
double restartPlace(double lostAt) {
    double place = -850;
    for (const double checkpoint : kCheckpoints) {
        if (lostAt > checkpoint) place = checkpoint;
    }
    return place;
}

std::optional<Place> placeOf(const Player& player, const Sighting& pirate) {
    const auto rock = seen(player, "endRock");
    if (!rock) return std::nullopt;
    return Place{.along = kRockLeftAlong + pirate.x - (rock->x - rock->width / 2),
                 .y = kRockBottomY + pirate.y + pirate.height / 2 - (rock->y + rock->height / 2)};
}

/// The pirate who holds the balloon, or who runs along the bridge for it.
std::optional<std::string> flyer(const Player& player) {
    if (atEntrance(player)) return std::nullopt;
    const auto balloon = seen(player, "balloon");
    for (const char* name : kPirates) {
        const auto pirate = seen(player, name);
        if (!pirate) continue;
        const Bounds bounds{pirate->x - pirate->width / 2, pirate->y - pirate->height / 2,
                            pirate->x + pirate->width / 2, pirate->y + pirate->height / 2};
        if (balloon && bounds.contains(balloon->centre())) return name;
    }
    return std::nullopt;
}

class Crossing {
public:
    Crossing(Player& player, std::string pirate, CrossingPlan plan)
        : player_(player), pirate_(std::move(pirate)), plan_(plan) {}

    /// Answers whether a bird burst the balloon on the way.
    bool play() {
        const double giveUpMs = player_.nowMs() + kLongestCrossingMs;
        player_.waitUntil([&] { return !atEntrance(player_); });
        while (!isOver()) {
            if (player_.nowMs() > giveUpMs || player_.hasExited()) throw PlayerStuck(pirate_ + " never got across");
            step();
        }
        if (plan_.sinkOnce && !sank_) throw PlayerStuck(pirate_ + "'s balloon never sank");
        return metBird_;
    }

private:
    bool isOver() const { return isWon(player_) || (atEntrance(player_) && player_.nowMs() > startedMs_ + 5000); }

    void step() {
        const auto pirate = seen(player_, pirate_);
        const auto place = pirate ? placeOf(player_, *pirate) : std::nullopt;
        if (!place) {
            player_.wait(100);
            return;
        }
        if (lostAt_) {
            // It falls first, and is then seen again where it starts anew.
            if (!hasFallen_) fellTo_ = std::max(fellTo_, place->along);
            if (place->y > kLostBelow) {
                hasFallen_ = true;
            } else if (hasFallen_ && place->y < kBackAbove) {
                checkRestart(*place);
            }
            player_.wait(66);
            return;
        }
        // A bird's touch bursts the balloon at once; one that sinks too low shrivels and falls away.
        const auto balloon = seen(player_, "balloon");
        if (!balloon || place->y > kLostBelow) {
            if (std::exchange(isSteering_, false)) noticeLoss(!balloon);
        } else {
            lastAlong_ = place->along;
            isSteering_ = true;
            steer(*balloon, *place);
        }
        player_.wait(66);
    }

    void steer(const Sighting& balloon, const Place& place) {
        // Once, past the first checkpoint, no more taps until the balloon gives out.
        if (plan_.sinkOnce && !sank_ && place.along > kCheckpoints[0] + 300) {
            sinking_ = true;
            return;
        }
        const bool wantsBird = plan_.meetBirdOnce && !metBird_ && (!plan_.sinkOnce || sank_);
        const Tap tap = choose(balloon, place, wantsBird);
        if (tap == Tap::Never) return;
        // A touch on a pouch lifts the balloon as well.
        if (const auto pouch = touchOnPouch(player_); pouch && player_.nowMs() > pouchTakenMs_ + kPouchFlightMs) {
            pouchTakenMs_ = player_.nowMs();
            player_.tap(*pouch);
        } else if (tap == Tap::Now) {
            player_.tap({player_.screen().xMax - 300, 900});
        }
    }

    Tap choose(const Sighting& balloon, const Place& place, bool wantsBird) const {
        std::optional<Sighting> nearest;
        for (const Sighting& bird : player_.find("bird")) {
            const double ahead = bird.x - balloon.x;
            if (bird.alpha < 0.5 || ahead < 0 || ahead > kBirdWatch) continue;
            if (!nearest || bird.x < nearest->x) nearest = bird;
        }
        if (nearest && wantsBird) return nearest->y < balloon.y ? Tap::Now : Tap::Never;
        // One who had to fly high lets the balloon sink as a pouch comes up below the screen's edge, even at the risk
        // of a bird a little below: the pouch comes again after a fall.
        const bool wantsLower = place.y < kLowestY && pouchBelowAhead(balloon);
        if (nearest) {
            const double below = nearest->y - balloon.y;
            if (below > 0 && below < kPassOverBelow) return wantsLower ? Tap::Never : Tap::Now;
            if (below <= 0 && below > -kBirdHighAbove) return place.y > kLowestY ? Tap::Now : Tap::Never;
        }
        if (wantsLower) return Tap::Never;
        return place.y > kCruiseY ? Tap::Now : Tap::May;
    }

    bool pouchBelowAhead(const Sighting& balloon) const {
        const double bottom = player_.screen().yMax;
        return std::ranges::any_of(pouchBags(player_), [&](const Sighting& bag) {
            return bag.x > balloon.x && bag.x < balloon.x + kPouchWatch && bag.y > bottom - 30;
        });
    }

    void noticeLoss(bool burst) {
        if (lostAt_) return;
        lostAt_ = lastAlong_;
        fellTo_ = lastAlong_;
        if (burst) {
            metBird_ = true;
        } else if (sinking_) {
            sank_ = true;
        }
        sinking_ = false;
    }

    /// A pirate who lost its balloon starts again at the checkpoint before, or on the bridge. It drifts on as it falls,
    /// and the level reckons from where it has come to by then.
    void checkRestart(const Place& place) {
        const auto isFrom = [&](double lostAt) { return std::abs(place.along - restartPlace(lostAt)) <= 400; };
        if (!isFrom(*lostAt_ - kCheckpointSlack) && !isFrom(fellTo_ + kCheckpointSlack)) {
            throw PlayerStuck(pirate_ + " lost the balloon at " + std::to_string(*lostAt_) + ", fell as far as " +
                              std::to_string(fellTo_) + " and started again at " + std::to_string(place.along));
        }
        lostAt_.reset();
        hasFallen_ = false;
    }

    Player& player_;
    const std::string pirate_;
    const CrossingPlan plan_;
    const double startedMs_ = player_.nowMs();
    double lastAlong_ = 0;
    /// Whether the balloon was in the air at the last look.
    bool isSteering_ = false;
    std::optional<double> lostAt_;
    /// How far along it was last seen on its way down.
    double fellTo_ = 0;
    bool hasFallen_ = false;
    bool sinking_ = false;
    bool sank_ = false;
    bool metBird_ = false;
    double pouchTakenMs_ = -kPouchFlightMs;
};

}  // namespace

std::optional<Place> placeOf(const Player& player, std::string_view pirate) {
    const auto sighting = seen(player, pirate);
    return sighting ? placeOf(player, *sighting) : std::nullopt;
}

std::string pickPirate(Player& player) {
    if (!player.waitUntil([&] { return atEntrance(player); })) throw PlayerStuck("the entrance never showed");
    for (double endMs = player.nowMs() + 30'000; player.nowMs() < endMs;) {
        for (const char* name : kPirates) {
            const auto pirate = seen(player, name);
            if (!pirate) continue;
            player.tap(pirate->centre());
            if (!player.waitUntil([&] { return !atEntrance(player); }, 3000)) continue;
            // A pirate picked a moment before, by another hand, may be the one that goes.
            std::optional<std::string> going;
            player.waitUntil([&] { return (going = flyer(player)).has_value(); }, 5000);
            return going.value_or(name);
        }
        player.wait(500);
    }
    throw PlayerStuck("no pirate could be picked");
}

bool flyAcross(Player& player, const std::string& pirate, const CrossingPlan& plan) {
    return Crossing(player, pirate, plan).play();
}

namespace {

void play(Player& player, bool withMishaps) {
    player.waitForScene("game");
    int crossing = 0;
    // The birds come at random heights, and a crossing may see none where the balloon can reach it: one is looked for
    // from the second crossing on until one has burst the balloon.
    bool wantsBird = withMishaps;
    for (const double endMs = player.nowMs() + 4 * kLongestCrossingMs; !isWon(player);) {
        if (player.nowMs() > endMs || player.hasExited()) throw PlayerStuck("the bridge was never crossed four times");
        if (atEntrance(player)) {
            ++crossing;
            const std::string pirate = pickPirate(player);
            const CrossingPlan plan{.sinkOnce = withMishaps && crossing == 1,
                                    .meetBirdOnce = wantsBird && crossing >= 2};
            if (flyAcross(player, pirate, plan)) wantsBird = false;
        } else if (const auto pirate = flyer(player)) {
            flyAcross(player, *pirate);
        } else {
            player.wait(200);
        }
    }
}

}  // namespace

void playOn(Player& player) {
    play(player, false);
}

void playBridge(Player& player) {
    play(player, true);
    player.waitForScene("navMap", 60'000);
}

}  // namespace romp::walkthrough
