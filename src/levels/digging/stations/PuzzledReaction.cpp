/*
 * Limits how often the captain reacts and runs the reaction in two steps: play brings him near,
 * and on arrival shrug picks the gestures and stamps the time. The parameters are copied into the
 * callback, as the caller's may be gone by then.
 */
#include "levels/digging/stations/PuzzledReaction.h"

#include "characters/actions/pointing.h"
#include "characters/actions/shrugs.h"

namespace romp::digging {
namespace {

constexpr double kLookMs = 2000;
constexpr int kScoffOdds = 2;
constexpr double kScoffDelayMs = 1000;

}  // namespace

void PuzzledReaction::play(const PuzzledParams& params) {
    // With a pause of 4000, a call exactly 4000 ms after the last shrug is still ignored. The
    // field starts at -30000, so the first call passes even at time 0.
    if (beach_.runtime.nowMs() - lastWhatTime_ <= params.pauseMs) return;
    beach_.crew.captain.moveNextToObject({.x = params.x,
                                          .bands = Bands::between(0, params.reach),
                                          .keepLeader = true,
                                          .onComplete = [this, params](Side lookSide) { shrug(params, lookSide); }});
}

void PuzzledReaction::shrug(const PuzzledParams& params, Side lookSide) {
    if (params.dufusMayScoff) beach_.crew.dufusMayScoff(kScoffOdds, kScoffDelayMs);
    Character& captain = beach_.crew.captain.character;
    const auto lookAndPoint = [this, &captain](Side side) {
        beach_.spyglass.binocularZoom(side, kLookMs, [&captain, side] { point(captain, {.side = side}); });
    };
    shouldersRandom(captain, {.pointSide = params.pointSide,
                              .lookSide = lookSide,
                              .lastWhatTime = lastWhatTime_,
                              .callBinocularZoom = lookAndPoint});
    // Stamped only after shouldersRandom has been given the previous time.
    lastWhatTime_ = beach_.runtime.nowMs();
}

}  // namespace romp::digging
