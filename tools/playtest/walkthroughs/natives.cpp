#include "playtest/walkthroughs/natives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "playtest/walkthroughs/sling.h"

namespace romp::walkthrough {
namespace {

/// Bare sand, where a swipe touches nothing else.
constexpr Point kSwipeStart{1024, 1300};
constexpr double kRunSwipe = 400;
constexpr int kMostAttempts = 80;
constexpr double kFramedFromEdge = 300;
constexpr double kPouchFromEdge = 300;

/// From the girl's centre to where a finger starts to aim.
constexpr Point kAimStart{0, -250};

constexpr int kAimsInTurn = static_cast<int>(kWholeAngleDrag / kAngleStep);

/// Long enough for a coconut that missed to have come back to its crown.
constexpr double kComeBackMs = 6000;

constexpr double kSpeedSmoothing = 0.25;

/// Five stations, each of which a catch may undo a few times over.
constexpr int kMostStations = 20;

enum class End { Left, Right };

/// What the player has seen a native do lately.
struct Watch {
    double x = 0;
    double minX = 1e9;
    double maxX = -1e9;
    double stillSince = 0;
    double awaySince = -1;  ///< off the screen's left edge since then
    double speed = 0;       ///< per second, positive to the right
    double lastMs = 0;

    void see(const std::optional<Sighting>& sighting, double nowMs, double screenLeft) {
        if (!sighting) return;
        const double dt = (nowMs - lastMs) / 1000;
        // A walker's outline shifts with his stride, so the speed is smoothed over a few frames.
        if (lastMs > 0 && dt > 0) speed += kSpeedSmoothing * ((sighting->x - x) / dt - speed);
        if (lastMs == 0 || std::abs(sighting->x - x) > 1) stillSince = nowMs;
        const bool isAway = sighting->x < screenLeft - 60;
        if (!isAway) awaySince = -1;
        if (isAway && awaySince < 0) awaySince = nowMs;
        x = sighting->x;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        lastMs = nowMs;
    }
    /// Standing at that end of his walk, for a short while now. The end is told by the middle of his walk and not by
    /// its farthest points: a native who stands shows another outline than one who walks, and the first stop at an end
    /// may show him farther out than every stop after it.
    bool isStillAt(End end, double nowMs, double forMostMs) const {
        const double middle = (minX + maxX) / 2;
        const bool isAtEnd = end == End::Right ? x > middle : x < middle;
        return maxX - minX > 50 && isAtEnd && nowMs - stillSince > 200 && nowMs - stillSince < forMostMs;
    }
    bool hasJustGone(double nowMs, double forMostMs) const { return awaySince >= 0 && nowMs - awaySince < forMostMs; }
};

}  // namespace

std::optional<Sighting> Trailblazer::native(std::string_view id) const {
    const std::vector<Sighting> found = player_.find(id);
    if (found.empty()) return std::nullopt;
    return found.front();
}

int Trailblazer::coconutsHanging() const {
    // Once it has faded out, one whose native is asleep does not come back.
    return static_cast<int>(std::ranges::count_if(player_.find("hangingCoconut"),
                                                  [](const Sighting& coconut) { return coconut.alpha > 0.5; }));
}

void Trailblazer::swipe(double dx, double ms) {
    const Point end = kSwipeStart + Point{dx, 0};
    player_.down(kSwipeStart);
    player_.slide(kSwipeStart, end, 100);
    player_.wait(ms);
    player_.up(end);
}

namespace {

std::vector<Sighting> allHangingOnScreen(const Player& player) {
    const Bounds view = player.screen();
    std::vector<Sighting> hanging;
    for (const Sighting& coconut : player.find("hangingCoconut")) {
        if (coconut.alpha >= 0.5 && coconut.x >= view.xMin && coconut.x <= view.xMax) hanging.push_back(coconut);
    }
    return hanging;
}

std::optional<Sighting> hangingOnScreen(const Player& player) {
    std::optional<Sighting> rightmost;
    for (const Sighting& coconut : allHangingOnScreen(player)) {
        if (!rightmost || coconut.x > rightmost->x) rightmost = coconut;
    }
    return rightmost;
}

}  // namespace

void Trailblazer::runLeftUntil(const std::function<bool()>& isThere, const std::string& goal) {
    const auto pouchInView = [&]() -> std::optional<Sighting> {
        const Bounds view = player_.screen();
        for (const Sighting& pouch : player_.find("tres_pouch")) {
            if (pouch.alpha > 0.9 && pouch.x > view.xMin + kPouchFromEdge && pouch.x < view.xMax - kPouchFromEdge)
                return pouch;
        }
        return std::nullopt;
    };
    for (int attempts = 0; !isThere(); ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not reach " + goal);
        const Point end = kSwipeStart + Point{-kRunSwipe, 0};
        player_.down(kSwipeStart);
        player_.slide(kSwipeStart, end, 100);
        player_.waitUntil([&] { return isThere() || pouchInView(); }, 8000);
        player_.up(end);
        player_.wait(500);
        // The pouches lie along the way.
        if (const auto pouch = pouchInView()) {
            player_.tap(pouch->centre());
            player_.wait(1500);
        }
    }
    // The pirates walk to their places.
    player_.wait(3000);
}

void Trailblazer::walkToSlingStation() {
    // The camera glides over to frame the station once the pirates have come near enough, and the coconut comes in
    // from the left edge.
    runLeftUntil(
        [&] {
            const auto coconut = hangingOnScreen(player_);
            return coconut && coconut->x > player_.screen().xMin + kFramedFromEdge;
        },
        "a slingshot station");
}

bool Trailblazer::walkOnToStationOrDig() {
    const auto isFramed = [&](std::string_view name) {
        const auto thing = player_.findOnScreen(name);
        return thing && thing->x > player_.screen().xMin + kFramedFromEdge;
    };
    const auto isStationFramed = [&] {
        const auto coconut = hangingOnScreen(player_);
        return coconut && coconut->x > player_.screen().xMin + kFramedFromEdge;
    };
    runLeftUntil(
        [&] {
            return isStationFramed() ||
                   std::ranges::any_of(std::array{"xmark", "holeStates", "statue_trace"}, isFramed);
        },
        "a slingshot station or the xmark");
    return isStationFramed();
}

void Trailblazer::raiseSlingshot(Point coconut) {
    for (int attempts = 0; player_.find("aimLine").empty(); ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not raise the slingshot");
        player_.tap(coconut);
        player_.waitUntil([&] { return !player_.find("aimLine").empty(); }, 4000);
    }
    player_.wait(800);
}

void Trailblazer::shoot(double lowering) {
    const std::vector<Sighting> girls = player_.find("girl");
    if (girls.empty()) throw PlayerStuck("the girl is gone");
    pullSling(player_, girls.front().centre() + kAimStart, lowering);
}

void Trailblazer::stepOutAndBack() {
    const Point end = kSwipeStart + Point{kRunSwipe, 0};
    player_.down(kSwipeStart);
    player_.slide(kSwipeStart, end, 100);
    player_.waitUntil([&] { return !hangingOnScreen(player_); }, 8000);
    player_.up(end);
    walkToSlingStation();
}

void Trailblazer::knockOut(const std::function<bool()>& isReady) {
    for (int attempts = 0;; ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not knock a native out");
        // The aims and leads were found from where she stands when she came to the station from the right, as the
        // walk brings her; after a child walked her about she may stand a little elsewhere, and a whole turn of them
        // misses.
        if (attempts > 0 && attempts % kAimsInTurn == 0) stepOutAndBack();
        if (!hangingOnScreen(player_)) walkToSlingStation();
        const auto target = hangingOnScreen(player_);
        if (!target) throw PlayerStuck("the station has no coconut left");
        raiseSlingshot(target->centre());
        // Walkers set going again from where a catch left them may come round to the moment a shot wants only every
        // few of their walks.
        player_.waitUntil(isReady, 120'000);
        // Counted as the shot is taken, and not once for all: taken up behind the curtain of a catch, or while a
        // missed coconut fades back in, the station shows fewer than it holds.
        const int before = coconutsHanging();
        shoot(lowering_);
        const auto hasFallen = [&] {
            const auto coconut = hangingOnScreen(player_);
            return !coconut || std::abs(coconut->x - target->x) > 1;
        };
        // Another coconut than the one aimed at counts as a miss too.
        if (!player_.waitUntil(hasFallen, 2500) || coconutsHanging() < before - 1) {
            lowering_ = std::fmod(lowering_ + kAngleStep, kWholeAngleDrag);
            player_.wait(kComeBackMs);
            continue;
        }
        // It comes back unless it put its native to sleep, and after a catch the station starts again.
        bool isCaught = false;
        player_.waitUntil(
            [&] {
                const auto curtain = player_.findOnScreen("curtain");
                isCaught = isCaught || (curtain && curtain->alpha > 0.5);
                return false;
            },
            kComeBackMs);
        if (!isCaught && coconutsHanging() < before) return;
    }
}

void Trailblazer::winSlingStation() {
    std::map<std::string, Watch> watches;
    const auto look = [&] {
        const double left = player_.screen().xMin;
        for (const char* id : {"p3_2", "p4_1", "p5_1", "p5_2"})
            watches[id].see(native(id), player_.nowMs(), left);
    };
    const auto coconutX = [&] { return hangingOnScreen(player_).value_or(Sighting{}).x; };
    // Taken up as the natives catch the pirates, the walk ended at once; they are then set down to the right of the
    // station, out of its sight, and walk to it again.
    if (!hangingOnScreen(player_)) walkToSlingStation();

    // Which station it is, by the native nearest the coconut aimed at. Back from a catch the pirates walk in from the
    // right and may stop with the station behind them, its natives asleep, still in sight on a wide screen.
    const std::string station = [&] {
        const double aimedAt = coconutX();
        std::string nearest;
        double gap = 1e9;
        for (const char* id : {"p3_1", "p4_1", "p5_2"}) {
            const auto seen = native(id);
            if (seen && std::abs(seen->x - aimedAt) < gap) {
                gap = std::abs(seen->x - aimedAt);
                nearest = id;
            }
        }
        return nearest;
    }();
    const auto sees = [&](std::string_view id) { return station == id; };
    if (sees("p5_2")) {
        // The near walker while he waits under his coconut and the far one is away; then the far one under his. Taken
        // up with the near one asleep already, his coconut is gone for good, and a missed one is back in a moment.
        const bool isNearAwake =
            player_.waitUntil([&] { return allHangingOnScreen(player_).size() >= 2; }, kComeBackMs);
        if (isNearAwake)
            knockOut([&] {
                look();
                const double now = player_.nowMs();
                return watches["p5_2"].isStillAt(End::Right, now, 1200) && watches["p5_1"].hasJustGone(now, 3000) &&
                       watches["p5_1"].isStillAt(End::Left, now, 1500);
            });
        return knockOut([&] {
            look();
            return watches["p5_1"].isStillAt(End::Right, player_.nowMs(), 1200);
        });
    }
    if (sees("p4_1")) {
        // The walker, a moment before he passes under the coconut.
        int tries = 0;
        return knockOut([&, lead = 0.0]() mutable {
            look();
            const Watch& walker = watches["p4_1"];
            if (std::abs(walker.speed) < 100) return false;
            if (lead == 0) lead = 0.9 + 0.15 * (tries++ % 5);
            const double arrivesIn = (coconutX() - walker.x) / walker.speed;
            if (std::abs(arrivesIn - lead) > 0.05) return false;
            lead = 0;
            return true;
        });
    }
    if (sees("p3_1")) {
        // The guard under the palm, while the walker is off beyond the left edge.
        return knockOut([&] {
            look();
            return watches["p3_2"].hasJustGone(player_.nowMs(), 2500);
        });
    }
    knockOut([] { return true; });
}

bool Trailblazer::holds(std::string_view item) const {
    const auto slot = player_.findOnScreen("square");
    return slot && std::ranges::any_of(player_.find(item), [&](const Sighting& icon) {
               return icon.alpha == 1 && std::abs(icon.x - slot->x) < slot->width / 4 &&
                      std::abs(icon.y - slot->y) < slot->height / 4;
           });
}

void Trailblazer::digUpStoneGem() {
    if (holds("stonegem")) return;
    // Once dug into, the mark is a hole, which takes the taps.
    const char* site = player_.find("xmark").empty() ? "holeStates" : "xmark";
    runLeftTo(site);
    const Point mark = player_.findOnScreen(site)->centre();
    const auto chestAtRest = [&]() -> std::optional<Sighting> {
        const auto chest = player_.findOnScreen("chest");
        if (chest && chest->y < mark.y + 100) return chest;
        return std::nullopt;
    };
    for (int attempts = 0; !chestAtRest(); ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not dig the chest out");
        player_.tap(mark);
        player_.wait(4000);
    }
    player_.wait(1000);
    for (int attempts = 0; !holds("stonegem"); ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not take the stone gem");
        player_.tap(chestAtRest()->centre());
        player_.waitUntil([&] { return holds("stonegem"); }, 4000);
    }
}

void Trailblazer::runLeftTo(std::string_view name) {
    runLeftUntil(
        [&] {
            const auto thing = player_.findOnScreen(name);
            return thing && thing->x > player_.screen().xMin + kFramedFromEdge;
        },
        "the " + std::string(name));
}

namespace {

struct PiecePlace {
    const char* id;
    Point place;  ///< from the statue's foot
};

constexpr PiecePlace kStatuePieces[] = {
    {"statue_feetright", {152, -230}}, {"statue_feetleft", {-134, -230}}, {"statue_armright", {272, -375}},
    {"statue_armleft", {-275, -375}},  {"statue_torso", {0, -532}},       {"statue_headtop", {0, -940}},
    {"statue_headbot", {0, -718}},
};
constexpr double kPlacedWithin = 40;

}  // namespace

void Trailblazer::buildStatue() {
    runLeftTo("statue_trace");
    const Sighting trace = *player_.findOnScreen("statue_trace");
    const Point foot{trace.x, trace.y + trace.height / 2};
    const auto isPlaced = [&](const PiecePlace& piece) {
        const auto seen = player_.findOnScreen(piece.id);
        return seen && distance(seen->centre(), foot + piece.place) < kPlacedWithin + seen->width / 4;
    };
    for (int attempts = 0; !std::ranges::all_of(kStatuePieces, isPlaced); ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not build the statue");
        for (const PiecePlace& piece : kStatuePieces) {
            const auto seen = player_.findOnScreen(piece.id);
            if (!seen || isPlaced(piece)) continue;
            player_.drag(seen->centre(), foot + piece.place, 600);
            player_.wait(1500);
        }
    }
}

void Trailblazer::offerStoneGem() {
    const Sighting trace = *player_.findOnScreen("statue_trace");
    const Point chest{trace.x, trace.y + trace.height / 2 - 500};
    for (int attempts = 0;; ++attempts) {
        if (attempts == kMostAttempts) throw PlayerStuck("could not offer the stone gem");
        const auto isOpen = [&] {
            const auto gem = player_.findOnScreen("gem_yellow");
            return gem && gem->alpha == 1;
        };
        if (isOpen()) return;
        const auto inHand = [&]() -> std::optional<Sighting> {
            const auto stone = player_.findOnScreen("stoneGem");
            if (stone && stone->alpha == 1) return stone;
            return std::nullopt;
        };
        if (!player_.waitUntil([&] { return inHand().has_value() || isOpen(); }, 15'000)) continue;
        if (isOpen()) return;
        player_.drag(inHand()->centre(), chest, 600);
        player_.waitUntil(isOpen, 4000);
    }
}

void playUpToTheChase(Player& player) {
    playUpToTheStatue(player);
    Trailblazer trailblazer(player);
    trailblazer.buildStatue();
    trailblazer.offerStoneGem();
}

void playUpToTheStatue(Player& player) {
    playSlingStations(player);
    Trailblazer(player).digUpStoneGem();
}

void playSlingStations(Player& player) {
    Trailblazer trailblazer(player);
    player.wait(2000);
    // The stations are not counted: taken up part of the way fewer are left, and a catch puts its station's coconuts
    // back. With none in sight, as when a catch sets the pirates down behind the station before, the way on shows
    // whether a station still stands in it. A coconut that missed is back at its crown in a moment.
    for (int stations = 0;; ++stations) {
        if (stations == kMostStations) throw PlayerStuck("could not win the slingshot stations");
        const bool isCoconutLeft = player.waitUntil([&] { return trailblazer.coconutsHanging() > 0; }, kComeBackMs);
        if (!isCoconutLeft && !trailblazer.walkOnToStationOrDig()) return;
        trailblazer.walkToSlingStation();
        trailblazer.winSlingStation();
    }
}

}  // namespace romp::walkthrough
