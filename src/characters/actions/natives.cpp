/*
 * Takes the natives through rest, attack, knock-out and sleep, each a body animation with face,
 * eyes, hands and sound set beside it. Completion callbacks chain the stages: a seated attack
 * leads into the spear shaking and back to rest, and a knock-out leads into the sleep that matches
 * its pose. Every request sets `stopsAll`. Sleep leaves an emitter in the character's
 * `zedEmitter`, which stays until `destroyZeds` removes it or another sleep replaces it.
 */
#include "characters/actions/natives.h"

#include "characters/actions/acting.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr const char* kFrontAttack = "attack_sit_native_front";
constexpr const char* kSideAttack = "attack_native_side";
constexpr int kFrontAttackLoopFrame = 13;
constexpr int kSideAttackLoopFrame = 15;
constexpr int kSideScreamFrame = 2;
constexpr int kStartledFrame = 2;
constexpr int kGroundFrame = 15;
constexpr int kDizzyFrame = 16;
constexpr int kSquashFrame = 17;
constexpr int kSnoreFrame = 5;
constexpr double kHeadBobDepth = 25;
constexpr double kHeadBobMs = 60;
constexpr double kSquashMs = 120;
// The squash takes the shadow's slots the other way round: its scale goes where the shadow's own moves go, and its
// move where the shadow's own scaling goes.
constexpr int kSquashScaleSlot = 1;
constexpr int kSquashMoveSlot = 2;

void yell(Posture& posture) {
    playCastSound(posture, {.randTableId = "randTableNScream"});
}

void thud(Posture& posture) {
    playCastSound(posture, {.id = "native_ground"});
}

// Eyes and face are set again whatever the answer to the request, so that the look of an attack
// does not stay on a resting native.
AnimAnswer idle(Posture& posture, const char* id) {
    const AnimAnswer anim = posture.initAnim({.id = id, .loops = kLoopForever, .stopsAll = true});
    posture.lookAnim();
    posture.setExpression();
    return anim;
}

void threaten(Posture& posture) {
    posture.setExpression(Expression::Attack1);
    posture.lookAnim({.quickMove = true, .totalTime = 1300});
    posture.setHand(Limb::Right, HandType::Inside);
}

/// The shaking of the spear, after which he sits or stands as he did before.
AnimAnswer shakeSpear(Character& native, bool wasSeated, const PostureCallback& onComplete) {
    const auto calmDown = [&native, wasSeated, onComplete](Posture& posture) {
        // The resting pose is requested before the callback runs. In the other order it would
        // replace, through `stopsAll`, any action the callback had just started.
        wasSeated ? nativeSit(native) : nativeStandFront(native);
        onComplete(posture);
    };
    // Starts at frame 13 and repeats four times. The seated native comes straight from the end of
    // the same animation and needs no transition, while the standing one is eased in.
    const AnimAnswer anim = native.front().initAnim({.id = kFrontAttack,
                                                     .startFr = kFrontAttackLoopFrame,
                                                     .loops = 4,
                                                     .stopsAll = true,
                                                     .skipTransition = wasSeated,
                                                     .inPos = true,
                                                     .onComplete = calmDown});
    threaten(native.front());
    return anim;
}

void bobHead(Posture& posture) {
    const auto moveHead = [&posture](double depth, Callback then) {
        // The target is reckoned from `initHeadY`, not from the head's present place, so a second
        // blow during the bob cannot shift the resting height.
        common::moveXY({.obj = posture.headGr.obj,
                        .y = posture.initHeadY + depth,
                        .dur = kHeadBobMs,
                        .transIndex = PosedPart::moveTransIndex,
                        .func = std::move(then)});
    };
    // The head goes down 25 in 60 ms and then back to its initial height in another 60. The inner
    // callback holds its own copy of `moveHead`, since the local one is gone when the first move
    // ends.
    moveHead(kHeadBobDepth, [moveHead] { moveHead(0, {}); });
}

void squashShadow(Posture& posture) {
    // A posture may have no shadow, and then there is nothing to squash.
    if (!posture.shadow) return;
    const Ref<DisplayObject>& shadow = posture.shadow->obj;
    // Both tweens reckon from the shadow's present values: a scale of 1 by 1 becomes 2.6 by 1.4,
    // while the shadow moves 100 left and 30 down. They use separate slots so that they can run
    // together.
    common::scaleObj({.obj = shadow,
                      .xSc = shadow->xScale * 2.6,
                      .ySc = shadow->yScale * 1.4,
                      .dur = kSquashMs,
                      .transIndex = kSquashScaleSlot});
    common::moveXY(
        {.obj = shadow, .x = shadow->x - 100, .y = shadow->y + 30, .dur = kSquashMs, .transIndex = kSquashMoveSlot});
}

// The blow cuts in without a transition, and `fallAsleep` runs when the animation completes. If
// the request is refused, the head does not bob and no effects are added.
AnimAnswer knockOut(Posture& posture, std::string id, PostureCallback fallAsleep) {
    const AnimAnswer anim = posture.initAnim({.id = std::move(id),
                                              .stopsAll = true,
                                              .skipTransition = true,
                                              .skipRandomAnim = true,
                                              .onComplete = std::move(fallAsleep)});
    if (!anim) return anim;

    bobHead(posture);
    anim->addCustomEvent(1, [&posture] { playCastSound(posture, {.randTableId = "randTableNDizzy"}); });
    // Only the front posture shows a startled face, from frame 2 until the dizzy one at frame 16.
    // From the side the face changes at frame 16 alone.
    if (posture.type == CharacterType::NativeFront) {
        posture.lookAnim({.irisAt = LookParams::kNeutral, .singleCall = true});
        anim->addCustomEvent(kStartledFrame, [&posture] { posture.setExpression(Expression::Scared); });
    }
    anim->addCustomEvent(kDizzyFrame, [&posture] { posture.setExpression(Expression::Dizzy); });
    return anim;
}

void createZeds(Posture& posture, Point at) {
    Character& native = posture.parentChar;
    // The old emitter goes first, so a native has at most one and the pointer to it is not lost.
    destroyZeds(native);
    native.zedEmitter = posture.group->add<Emitter>("js_zeds.json");
    native.zedEmitter->setPosition(at);
    native.zedEmitter->xScale = posture.sign;  // Letters must not be mirrored with the posture.
}

AnimAnswer snore(Posture& posture, std::string id, bool inPos, Point zedsAt) {
    const AnimAnswer anim =
        posture.initAnim({.id = std::move(id), .loops = kLoopForever, .stopsAll = true, .inPos = inPos});
    // The zeds are made before the answer is checked, so they appear even if the sleeping
    // animation is refused.
    createZeds(posture, zedsAt);
    if (!anim) return anim;

    // The snore loops by itself and must be started once, not on every pass of the endless
    // animation.
    addOnFirstPass(*anim.curAnim, kSnoreFrame,
                   [&posture] { playCastSound(posture, {.id = "native_sleeps", .loops = PlayParams::kForever}); });
    return anim;
}

// An absent type compares unequal to both numbers and so gives false.
bool isSideType(std::optional<int> type) {
    return type == 1 || type == 2;
}

}  // namespace

AnimAnswer nativeStandFront(Character& native) {
    return idle(native.front(), "stand_native_front");
}

AnimAnswer nativeSit(Character& native) {
    return idle(native.front(), "sit_native_front");
}

// The animation plays once from its beginning with the yell on frame 1, and `shakeSpear` then
// repeats its later part. The caller's callback travels along and runs after he has been told to
// sit again.
AnimAnswer nativeAttackSit(Character& native, PostureCallback onComplete) {
    const auto goOn = [&native, onComplete = std::move(onComplete)] { shakeSpear(native, true, onComplete); };
    const AnimAnswer anim = native.front().initAnim({.id = kFrontAttack, .stopsAll = true, .onComplete = goOn});
    threaten(native.front());
    if (anim) anim->addCustomEvent(1, yell);
    return anim;
}

AnimAnswer nativeAttackFront(Character& native, PostureCallback onComplete) {
    const AnimAnswer anim = shakeSpear(native, false, onComplete);
    // The shaking passes this frame four times, but he yells only on the first.
    if (anim) addOnFirstPass(*anim.curAnim, kFrontAttackLoopFrame, yell);
    return anim;
}

AnimAnswer nativeAttackSide(Character& native, const ActionParams& params) {
    Posture& posture = native.setActive(params.side);
    // The second stage plays the same animation three times from frame 15. It alone carries the
    // caller's `onComplete`, which therefore waits for both stages. It needs no transition because
    // it carries on from the first.
    const AnimParams rage{.id = kSideAttack,
                          .startFr = kSideAttackLoopFrame,
                          .loops = 3,
                          .stopsAll = true,
                          .skipTransition = true,
                          .onComplete = params.onComplete};
    const AnimAnswer anim = posture.initAnim(
        {.id = kSideAttack, .stopsAll = true, .onComplete = [&posture, rage] { posture.initAnim(rage); }});
    if (!anim) return anim;

    anim->addCustomEvent(kSideScreamFrame, [&posture] {
        posture.setExpression(Expression::Scream);
        yell(posture);
    });
    return anim;
}

AnimAnswer nativeHitHeadSit(Character& native) {
    return knockOut(native.front(), "hit_head_sit_native_front", [&native] { nativeSleepSitFront(native); });
}

AnimAnswer nativeHitHeadStandFront(Character& native) {
    Posture& posture = native.front();
    // `nativeSleepStandFront` reads `sleepUp` again when the fall is over, so the flag must not
    // change in between or the sleeping pose will not match the fall.
    const char* id =
        posture.sleepUp ? "hit_head_stand_native_front_willSleepUp" : "hit_head_stand_native_front_willSleepDown";
    const AnimAnswer anim = knockOut(posture, id, [&native] { nativeSleepStandFront(native); });
    if (anim) anim->addCustomEvent(kGroundFrame, thud);
    return anim;
}

AnimAnswer nativeHitHeadSide(Character& native, const NativeHitParams& params) {
    // A `type` of 3 with a `hitType` of 2 gives 2, and a `type` of 3 alone gives a random choice.
    // `hitType` itself is not checked.
    const std::optional<int> given = isSideType(params.type) ? params.type : params.hitType;
    const int type = given ? *given : native.runtime().random().upTo(2);
    const AnimAnswer anim = knockOut(native.setActive(params.side), "hit_head_native_side" + std::to_string(type),
                                     [&native, type] { nativeSleepSide(native, type); });
    // Only the flat fall has a thud, at frame 15, and spreads the shadow two frames later.
    if (anim && type == 1) {
        anim->addCustomEvent(kGroundFrame, thud);
        anim->addCustomEvent(kSquashFrame, squashShadow);
    }
    return anim;
}

AnimAnswer nativeSleepSitFront(Character& native) {
    return snore(native.front(), "sleep_sit_native_front", false, {250, -400});
}

AnimAnswer nativeSleepStandFront(Character& native) {
    Posture& posture = native.front();
    const char* id = posture.sleepUp ? "sleep_stand_native_front_up" : "sleep_stand_native_front_down";
    return snore(posture, id, true, {300, -50});
}

AnimAnswer nativeSleepSide(Character& native, int type) {
    if (!isSideType(type)) common::mOut(native.runtime(), "ERROR: In CH.nativeSleepSide type must be 1 or 2");
    // Sleep uses the side that is already active, so he stays where he fell. Any type other than 2
    // ends in the first pose.
    if (type == 2) return snore(native.getActive(), "sleep_native_side2", true, {160, -380});
    return snore(native.getActive(), "sleep_native_side1", true, {-350, -50});
}

void destroyZeds(Character& native) {
    // The field is cleared before the emitter is cleaned up, so the native never keeps a pointer
    // to a removed object.
    common::cleanUpDisplaySingleObject(std::exchange(native.zedEmitter, nullptr));
}

}  // namespace romp
