/*
 * Plays a leap or a fall as a body animation and carries the posture forward with it. A jump
 * divides its distance into steps tied to animation frames, while a trip leaves the whole slide to
 * one tween that runs beside the frames. Both make the side active first, then request the
 * animation, and add movement and face only once the request is granted.
 */
#include "characters/actions/leaps.h"

#include <algorithm>
#include <cmath>

#include "characters/actions/acting.h"
#include "characters/actions/entryFrames.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kLegsClosedFrame = 26;
constexpr int kPushOffFrame = 2;
constexpr int kFlightFrame = 4;
constexpr double kPushOffStep = 100;
constexpr int kGrannyTakeOffFrame = 11;
constexpr int kGrannyLandingFrame = 22;

constexpr int kTripStartFrame = 7;
constexpr double kSlideMs = 1000;
/// The slide sets in this far into the entry transition.
constexpr double kSlideDelayShare = 0.3;

void stepOn(Animation& anim, const Frames& frames, double step) {
    anim.addCustomEvent(frames, [step](Posture& posture) { stepForward(posture, step); });
}

/// Equal whole steps on both frames and all between. A single frame takes the whole distance.
void spread(Animation& anim, int from, int to, double dist) {
    // The divisor is one less than the number of frames, so the total can pass `dist` by up to a
    // step. For 800 over frames 4 to 26, each of the 23 frames moves floor(800 / 22) = 36, which
    // makes 828.
    stepOn(anim, Frames::range(from, to), std::floor(dist / std::max(to - from, 1)));
}

void addFlight(Animation& anim, int firstFrame, double dist) {
    // An entry at frame 2 takes two push-off steps and leaves 800 of 1000 for the flight. An entry
    // at frame 4 or later takes none.
    for (int frame = firstFrame; frame < std::min(kFlightFrame, anim.endFr); ++frame) {
        stepOn(anim, frame, kPushOffStep);
        dist -= kPushOffStep;
    }
    // The start is held to `endFr`, so a jump that ends at frame 3 puts all that is left on that
    // frame.
    spread(anim, std::min(std::max(firstFrame, kFlightFrame), anim.endFr), anim.endFr, dist);
}

/// She gathers herself before she leaves the ground, and stands again before the reaction ends.
void addGrannyFlight(Animation& anim, int firstFrame, double dist) {
    const int takeOff = std::max(firstFrame, kGrannyTakeOffFrame);
    // From frame 11 to 22, a `dist` of 1000 gives 90 on each of twelve frames, 1080 in all.
    spread(anim, takeOff, std::max(std::min(anim.endFr, kGrannyLandingFrame), takeOff + 1), dist);
}

void cryOut(Posture& posture) {
    Character& character = posture.parentChar;
    character.setExpression(Expression::Trip, {.side = ExprSide::Active, .skipSound = true});
    // Footsteps loop without end in the body group, so they are silenced before the cry.
    character.stopCharSoundGroup(SoundGroup::Body);
    character.playCharSoundGroup(SoundGroup::Mouth, {.id = std::string(nameOf(posture.type)) + "_trip"});
}

}  // namespace

AnimAnswer jump(Character& character, const JumpParams& params) {
    Posture& posture = character.setActive(params.side);
    const bool isGranny = posture.type == CharacterType::Granny;
    AnimParams request{.id = idFor("jump_", posture.type),
                       .endFr = params.endFr,
                       .skipTransition = params.skipTransition,
                       .onComplete = params.onComplete};
    // An explicit `endFr` wins over the closed legs, and the granny does not use that frame at
    // all.
    if (!params.endFr && params.stopWithLegsClosed && !isGranny) request.endFr = kLegsClosedFrame;
    setEntry(request, params.startFr, posture, isGranny ? Handover::GrannyRunToJump : Handover::RunToJump);
    const AnimAnswer anim = posture.initAnim(request);
    if (!anim) return anim;

    // A jump taken out of a run may start beyond the push-off, so the distance is shared out from
    // the frame where the animation really begins.
    const int firstFrame = std::max(anim->startFr, kPushOffFrame);
    (isGranny ? addGrannyFlight : addFlight)(*anim.curAnim, firstFrame, params.dist);
    anim->addCustomEvent(firstFrame,
                         [&character] { character.setExpression(Expression::Jump, {.side = ExprSide::Active}); });
    return anim;
}

AnimAnswer trip(Character& character, const TripParams& params) {
    Posture& posture = character.setActive(params.side);
    const AnimAnswer anim = posture.initAnim({.id = idFor("trip_", posture.type),
                                              .startFr = kTripStartFrame,
                                              .endFr = params.endFr,
                                              .stopsAll = params.stopsAll,
                                              .skipTransition = params.skipTransition,
                                              .onComplete = params.onComplete});
    if (!anim) return anim;

    // The target is fixed here from the present x, though the slide may start later: an entry
    // transition of 200 ms delays it by 60 ms, a skipped one not at all.
    common::moveXY({.obj = posture.group,
                    .x = posture.group->x + params.dist * posture.absc * posture.sign,
                    .dur = kSlideMs,
                    .del = anim->skipTransition ? 0 : kSlideDelayShare * anim->transDur,
                    .ease = easing::outSine,
                    .transIndex = Posture::moveXTransIndex});
    if (posture.type == CharacterType::Girl || posture.type == CharacterType::Dufus) {
        anim->addCustomEvent(kTripStartFrame, cryOut);
    }
    return anim;
}

}  // namespace romp
