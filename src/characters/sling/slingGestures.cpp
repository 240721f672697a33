/*
 * Plays the clips before and after a shot and changes the forced hand to suit. The start blocks
 * random idles on its posture and the end frees them again, so the two calls belong together.
 */
#include "characters/sling/slingGestures.h"

#include "characters/actions/acting.h"

namespace romp {
namespace {

constexpr int kSlingInHandFrame = 6;

}  // namespace

AnimAnswer slingshotStart(Character& hero, const SlingshotStartParams& params) {
    Posture& posture = hero.setActive(params.side);
    const AnimAnswer anim = posture.initAnim({.id = idFor("slingshot1_", posture.type),
                                              .stopsAll = true,
                                              .skipRandomAnim = true,
                                              .onComplete = params.onComplete});
    if (!anim || !params.onFrameStart) return anim;

    // The side is copied now, so the sling goes to the posture that began the clip even if another
    // is active by that frame. The hand changes before the caller hears of it.
    anim->addCustomEvent(kSlingInHandFrame, [&hero, side = posture.side, then = params.onFrameStart] {
        hero.setForceHandType({.type = HandType::Sling, .applyOnSide = side});
        then();
    });
    return anim;
}

AnimAnswer slingshotEnd(Character& hero, const ActionParams& params) {
    Posture& shown = hero.setActive(params.side);
    // The hero may have turned away since the shot, and only one posture has a sling.
    for (const auto& posture : hero.postures()) {
        // The posture that shows is always reset, with or without a sling.
        if (posture.get() != &shown && !posture->slingObject()) continue;
        posture->skipRandomAnim = false;
        hero.setForceHandType({.applyOnSide = posture->side, .apply = true});  // The sling goes with its hand.
    }
    return shown.initAnim({.id = idFor("slingshot3_", shown.type), .stopsAll = true, .onComplete = params.onComplete});
}

}  // namespace romp
