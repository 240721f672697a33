/*
 * Keeps the captain busy with a chain of timers and callbacks: a look, a wait, a walk, and then a
 * new choice.
 */
#include "levels/fishing/PacingCaptain.h"

#include "characters/Character.h"
#include "characters/actions.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/core/Random.h"

namespace romp::fishing {
namespace {

constexpr double kTurningX = -600;
constexpr double kLookOutMs = 3300;

}  // namespace

void PacingCaptain::lookOut(bool skipSound) {
    startBinocular(captain_, {.skipSound = skipSound});
    timer_ =
        context_.after(kLookOutMs, [this] { endBinocular(captain_, {.onComplete = [this] { captainPace(true); }}); });
}

void PacingCaptain::captainPace(bool fromBino) {
    // This is the one place where the round ends; a look or walk already begun still finishes.
    if (!context_.isUnderWay()) return;
    const bool isAtHisPlace = captain_.activeSide() == Side::Left;
    // Only at his place, and not straight after a look, does he look again half of the time; half
    // of those looks are silent.
    if (!fromBino && isAtHisPlace && context_.oneIn(2)) return lookOut(context_.oneIn(2));

    // He waits 1 to 6 seconds after a look, otherwise 5 to 15.
    const double waitMs = fromBino ? context_.random.between(1000, 6000) : context_.random.between(5000, 15000);
    timer_ = context_.after(waitMs, [this, x = isAtHisPlace ? kTurningX : kCaptainPlace.x] {
        walk(captain_, {.toPoint = x, .onComplete = [this] { captainPace(false); }});
    });
}

}  // namespace romp::fishing
