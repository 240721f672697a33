/*
 * Plays the dufus's accidents, with sounds, faces, stars and laughing onlookers hung on the frames
 * where the blow lands. Every accident gets its body animation through one helper, which also
 * makes the requested side active. The effects are added only after the request is granted, so a
 * refused accident makes no noise and draws no laughter.
 */
#include "characters/actions/mishaps.h"

#include "characters/actions/acting.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kBucketHitFrame = 51;
constexpr int kBucketStarsFrame = 55;
constexpr int kHeadHitFrame = 3;
constexpr int kHeadStarsFrame = 8;
constexpr int kSlipFrame = 3;

constexpr double kStarsY = -150;
constexpr double kStarsEmitMs = 2500;
constexpr double kStarsLingerMs = 1000;
constexpr double kLaughStaggerMs = 200;
constexpr double kSlipDistance = 200;

/// In the order of `HitBy`.
constexpr const char* kHitSounds[] = {"dufus_hit_coc", "dufus_hit_fish", "dufus_hit_sling"};
constexpr Expression kHurtFaces[] = {Expression::Scared, Expression::Sad, Expression::Angry};

// The emitter hangs on the head group and so follows the head. It stops emitting after 2500 ms but
// is removed only at 3500 ms, which gives the last stars time to fade. Both timers are set on the
// emitter they refer to.
void seeStars(Posture& posture) {
    Emitter& stars = *posture.headGr->add<Emitter>("js_sleep_stars.json");
    stars.y = kStarsY;
    stars.after(kStarsEmitMs, [&stars] { stars.stop(); });
    stars.after(kStarsEmitMs + kStarsLingerMs, [&stars] { stars.removeSelf(); });
}

/// The first onlooker laughs after the `delay` of the parameters, and each other a little after the one before.
void makeLaugh(const std::vector<Character*>& onlookers, ExprParams params) {
    for (Character* onlooker : onlookers) {
        // A null entry is skipped but still uses up its turn: with a delay of 500, the third
        // onlooker laughs at 900 even if the second is null.
        if (onlooker) onlooker->setExpression(Expression::Laugh, params);
        *params.delay += kLaughStaggerMs;
    }
}

AnimAnswer play(Character& dufus, std::string id, const MishapParams& params) {
    return dufus.setActive(params.side)
        .initAnim({.id = std::move(id),
                   .stopsAll = params.stopsAll,
                   .skipTransition = params.skipTransition,
                   .transDur = params.transDur,
                   .onComplete = params.onComplete});
}

}  // namespace

AnimAnswer pullBucket(Character& dufus, const PullBucketParams& params) {
    // This comes before the request, so the fist is forced even when the animation is refused.
    dufus.setForceHandType({.type = HandType::Fist});
    const AnimAnswer anim = play(dufus, "pull_bucket_dufus", {.side = params.side, .onComplete = params.onComplete});
    if (!anim) return anim;

    // The onlookers are copied into the event, because `params` may be gone by the time this frame
    // plays.
    anim->addCustomEvent(kBucketHitFrame, [&dufus, onlookers = params.laughChar](Posture& posture) {
        playCastSound(posture, {.id = "dufus_hit_bucket"});
        dufus.setExpression(Expression::Scared);
        makeLaugh(onlookers, {.delay = 500, .resetTime = 3000});
    });
    anim->addCustomEvent(kBucketStarsFrame, seeStars);
    return anim;
}

AnimAnswer hitOnHeadDufus(Character& dufus, const HitOnHeadParams& params) {
    Random& random = dufus.runtime().random();
    // A given type goes into the animation id unchecked, so it must be 1 or 2.
    const int type = params.type ? *params.type : random.upTo(2);
    const AnimAnswer anim = play(dufus, "hitonhead" + std::to_string(type) + "_dufus",
                                 {.side = params.side,
                                  .transDur = params.transDur,
                                  .skipTransition = params.skipTransition,
                                  .stopsAll = params.stopsAll,
                                  .onComplete = params.onComplete});
    if (!anim) return anim;

    anim->addCustomEvent(kHeadHitFrame, [&dufus, &random, hitBy = params.hitBy](Posture& posture) {
        playCastSound(posture, {.id = kHitSounds[static_cast<int>(hitBy)]});
        dufus.setExpression(random.pick(kHurtFaces));
    });
    anim->addCustomEvent(kHeadStarsFrame, seeStars);
    if (params.hitBy != HitBy::Sling) {
        // The laughs start at 1, 201, 401 ms and so on, counted from the frame of the stars.
        anim->addCustomEvent(kHeadStarsFrame, [onlookers = params.laughChar] { makeLaugh(onlookers, {.delay = 1}); });
    }
    return anim;
}

AnimAnswer slip(Character& dufus, const SlipParams& params) {
    const AnimAnswer anim =
        play(dufus, "slip_dufus", {.side = params.side, .stopsAll = params.stopsAll, .onComplete = params.onComplete});
    if (!anim || !params.moveForward) return anim;

    // The shift is a plain subtraction in the parent's coordinates, without the `sign` and `absc`
    // that `trip` applies.
    anim->addCustomEvent(kSlipFrame, [](Posture& posture) {
        common::moveXY({.obj = posture.group,
                        .x = posture.group->x - kSlipDistance,
                        .dur = 300,
                        .transIndex = Posture::moveXTransIndex});
    });
    return anim;
}

AnimAnswer crash(Character& dufus, const MishapParams& params) {
    return play(dufus, "crash_dufus", params);
}

// This is the animation the dufus also laughs with, but here the face is left as it is.
AnimAnswer lookUpDufus(Character& dufus, const MishapParams& params) {
    return play(dufus, "idle4_side_dufus", params);
}

}  // namespace romp
