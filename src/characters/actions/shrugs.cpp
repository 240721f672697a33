/*
 * Builds the captain's puzzled reactions by chaining animations through `onComplete`. The small
 * functions each request one reaction and change the face only if it was accepted. The larger ones
 * pick a first reaction at random and hang the next on its end, so their answer speaks for the
 * first step alone. If a step is replaced before it ends, the steps after it do not come.
 */
#include "characters/actions/shrugs.h"

#include "characters/actions/acting.h"
#include "characters/actions/frights.h"
#include "characters/actions/pointing.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

constexpr int kShortSadIdleEndFrame = 38;

}  // namespace

AnimAnswer shouldersSimple(Character& captain, const ActionParams& params) {
    Posture& posture = captain.setActive(params.side);
    if (posture.side == Side::Front) {
        params.onComplete(posture);
        // Read after the callback, so it holds whatever that has started. The answer tests false
        // even though `onComplete` has run.
        return {posture.curAnim};
    }
    const AnimAnswer anim =
        posture.initAnim({.id = idFor("shoulders_up_side_", posture.type), .onComplete = params.onComplete});
    if (anim) captain.setExpression(Expression::What, {.side = ExprSide::Active});
    return anim;
}

AnimAnswer idleSadCaptain(Character& captain, const SadIdleParams& params) {
    const AnimAnswer anim =
        captain.setActive(params.side)
            .initAnim({.id = "idle2_side_captain", .endFr = params.endFr, .onComplete = params.onComplete});
    if (anim) captain.setExpression(Expression::Sad);
    return anim;
}

AnimAnswer shoulders(Character& captain, const ActionParams& params) {
    // Keeps a copy of `params`, so the caller's `onComplete` runs after the shrug and not after
    // the opening reaction.
    const auto shrug = [&captain, params] { shouldersSimple(captain, params); };
    if (chance(captain, 1, 2)) {
        return idleSadCaptain(captain, {.side = params.side, .endFr = kShortSadIdleEndFrame, .onComplete = shrug});
    }
    return scream(captain, {.side = params.side,
                            .type = ScreamType::Up,
                            .exprParams = {.randTableId = "randTableAngryCaptain"},
                            .onComplete = shrug});
}

AnimAnswer shouldersRandom(Character& captain, const ShouldersRandomParams& params) {
    Runtime& runtime = captain.runtime();
    // The default `lastWhatTime` of -40000 makes the pause at least 40000 from clock 0 on, which
    // exceeds the default 10000. A pause of exactly the interval is not enough.
    if (params.forceBinocular || runtime.nowMs() - params.lastWhatTime > params.binocularZoomInterval) {
        const auto zoom = [params](Posture& posture) {
            call(params.callBinocularZoom, params.pointSide.value_or(posture.side));
        };
        return shoulders(captain, {.side = params.lookSide, .onComplete = zoom});
    }
    const auto pointAhead = [&captain, side = params.pointSide] { return point(captain, {.side = side}); };
    switch (runtime.random().upTo(6)) {
        case 4: return shouldersSimple(captain, {.side = params.lookSide});
        case 5: return shouldersSimple(captain, {.side = params.lookSide, .onComplete = pointAhead});
        case 6: return shoulders(captain, {.side = params.lookSide});
        // Draws 1 to 3 come here, so half of the time he simply points.
        default: return pointAhead();
    }
}

}  // namespace romp
