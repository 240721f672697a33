#include "playtest/walkthroughs/chase.h"

#include <algorithm>

#include "playtest/walkthroughs/natives.h"

namespace romp::walkthrough {
namespace {

/// The flick: up by this much, quick enough to count.
constexpr double kFlickHeight = 150;
constexpr double kFlickMs = 100;
/// A flick is never tried twice at one rock.
constexpr double kFlickBand = 150;
constexpr double kRestartMs = 4500;

}  // namespace

std::optional<Sighting> ChaseRunner::girl() const {
    const auto found = player_.find("girl");
    if (found.empty()) return std::nullopt;
    return found.back();
}

std::optional<double> ChaseRunner::rockAhead() const {
    const auto her = girl();
    if (!her) return std::nullopt;
    std::optional<double> nearest;
    for (const Sighting& rock : player_.find("chase_rock")) {
        const double gap = rock.x - her->x;
        if (gap > 0 && (!nearest || gap < *nearest)) nearest = gap;
    }
    return nearest;
}

int ChaseRunner::rocksBehind() const {
    const auto her = girl();
    if (!her) return 0;
    int behind = 0;
    for (const Sighting& rock : player_.find("chase_rock"))
        behind += rock.x < her->x;
    return behind;
}

bool ChaseRunner::caught() const {
    return player_.hears("beating_funny.mp3") && player_.findOnScreen("girl").has_value();
}

void ChaseRunner::runAndJump(double jumpAt, double ms, const std::function<bool()>& until) {
    player_.down(kFinger);
    const double end = player_.nowMs() + ms;
    double lastFlick = -10000;
    while (player_.nowMs() < end && rockAhead() && !caught() && !(until && until())) {
        const auto gap = rockAhead();
        if (gap && *gap <= jumpAt && *gap > jumpAt - kFlickBand && player_.nowMs() - lastFlick > 1000) {
            const Point top = kFinger + Point{0, -kFlickHeight};
            player_.slide(kFinger, top, kFlickMs);
            player_.slide(top, kFinger, 2 * kFlickMs);
            lastFlick = player_.nowMs();
        } else {
            player_.wait(34);
        }
    }
    player_.up(kFinger);
}

void ChaseRunner::getCaught() {
    if (!player_.waitUntil([&] { return caught(); }, 60'000)) throw PlayerStuck("the natives never caught up");
    player_.wait(kRestartMs);
}

void ChaseRunner::runToTheEnd() {
    for (int run = 0; rockAhead() && run < 10; ++run) {
        runAndJump(kGoodJump, 120'000);
        if (caught()) player_.wait(kRestartMs);
    }
    player_.down(kFinger);
    player_.wait(3000);
    player_.up(kFinger);
}

void ChaseRunner::play() {
    const auto isOver = [&] { return player_.scene() != "game"; };
    if (!player_.waitUntil([&] { return !player_.find("chase_natives").empty() || isOver(); }, 30'000))
        throw PlayerStuck("no natives came running");
    // Taken up past the last rock, the granny has the natives already.
    if (!isOver() && rockAhead()) {
        getCaught();
        // The first rock she jumps by herself; the second comes too near before the flick.
        runAndJump(kLateJump, 30'000, [&] { return rocksBehind() >= 2; });
    }
    if (!isOver()) runToTheEnd();
    if (!player_.waitUntil([&] { return player_.scene() == "navMap"; }, 90'000))
        throw PlayerStuck("the chase did not end on the map");
}

void playNatives(Player& player) {
    // Taken up once the statue has opened on its gem, the chase is all that is left.
    const auto isOpen = [](const Sighting& gem) { return gem.alpha > 0.5; };
    if (!std::ranges::any_of(player.find("gem_yellow"), isOpen)) playUpToTheChase(player);
    ChaseRunner(player).play();
}

}  // namespace romp::walkthrough
