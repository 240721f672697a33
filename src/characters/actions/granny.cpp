/*
 * Plays the granny's attack and her two ways of burning. Each action has two forms: the one for a
 * character makes the wanted side active and hands its posture to the other, which does the work.
 * The posture form ignores `side` and does not change which side is active. All three reactions
 * are requested with `stopsAll`.
 */
#include "characters/actions/granny.h"

#include "characters/Character.h"

namespace romp {
namespace {

constexpr int kScoldFrame = 6;

// The fire belongs to the given posture, but the face is set on the character's active side, so
// the two match when that posture is the active one. The burn is only switched on here; the end of
// the reaction does not put it out.
void catchFire(Posture& posture) {
    posture.toggleBurn(true);
    posture.parentChar.setExpression(Expression::Burn, {.side = ExprSide::Active});
}

}  // namespace

AnimAnswer grannyAttacks(Character& granny, const GrannyAttacksParams& params) {
    return grannyAttacks(granny.setActive(params.side), params);
}

AnimAnswer grannyAttacks(Posture& posture, const GrannyAttacksParams& params) {
    const AnimAnswer anim = posture.initAnim({.id = "grannyAttacks",
                                              .loops = params.loops,
                                              .stopsAll = true,
                                              .skipTransition = params.skipTransitions,
                                              .onComplete = params.onComplete});
    if (!anim) return anim;

    // Comes again with each loop, so she scolds once per attack. `skipSound` is copied for the
    // later call and mutes the voice without dropping the angry face.
    anim->addCustomEvent(kScoldFrame, [&posture, skipSound = params.skipSound] {
        posture.parentChar.setExpression(Expression::Angry, {.side = ExprSide::Active, .skipSound = skipSound});
    });
    return anim;
}

AnimAnswer burnTopGranny(Character& granny, const ActionParams& params) {
    return burnTopGranny(granny.setActive(params.side), params);
}

AnimAnswer burnTopGranny(Posture& posture, const ActionParams& params) {
    const AnimAnswer anim =
        posture.initAnim({.id = "burn_top_granny", .stopsAll = true, .onComplete = params.onComplete});
    // The fire waits for the granted request, so a refused one does not leave her burning.
    if (anim) catchFire(posture);
    return anim;
}

AnimAnswer burnBotGranny(Character& granny, const BurnBotParams& params) {
    return burnBotGranny(granny.setActive(params.side), params);
}

AnimAnswer burnBotGranny(Posture& posture, const BurnBotParams& params) {
    const AnimAnswer anim = posture.initAnim({.id = "burn_bot_granny",
                                              .startFr = params.startFr,
                                              .loops = params.loops,
                                              .stopsAll = true,
                                              .skipTransition = params.skipTransitions,
                                              .transDur = params.transDur,
                                              .onComplete = params.onComplete});
    // `onlyAnim` plays the movement and leaves both the fire and the face as they are.
    if (anim && !params.onlyAnim) catchFire(posture);
    return anim;
}

}  // namespace romp
