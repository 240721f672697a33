/*
 * Moves characters by looping a stride animation and shifting the posture a step on every frame. A
 * gait first settles which way to face and where to end, then requests the stride, and adds steps
 * and footsteps only if it is granted. When a walk or run completes, its callback normally starts
 * the matching stop animation, which takes over the caller's `onComplete`. A sneak has no such
 * stage and completes directly.
 */
#include "characters/actions/moving.h"

#include "characters/Characters.h"
#include "characters/actions/acting.h"
#include "characters/actions/entryFrames.h"
#include "characters/screenLimits.h"
#include "graphics/CommonGraphics.h"

namespace romp {
namespace {

constexpr double kSneakSpeed = 10;
constexpr int kSneakLoopFrame = 7;

struct Heading {
    Posture& posture;
    std::optional<double> toPoint;
};

// The target is worked out from the posture that is active before the turn. At x 500, a `distance`
// of -200 faces him left with a target of 300. A `distance` of 0 faces right, and a `toPoint`
// equal to x faces left.
Heading faceTarget(Character& character, const GaitParams& params) {
    if (!params.toPoint && !params.distance) return {character.setActive(params.side), std::nullopt};
    const double x = character.getActive().group->x;
    const bool goesRight = params.toPoint ? *params.toPoint > x : *params.distance >= 0;
    return {character.setActive(goesRight ? Side::Right : Side::Left),
            params.toPoint ? *params.toPoint : x + *params.distance};
}

// `startFr` counts for the first stride only, and later loops begin at frame 1 unless the caller
// changes that.
AnimParams strideRequest(std::string id, const GaitParams& params) {
    return {.id = std::move(id),
            .startFr = params.startFr.value_or(1),
            .loops = params.loops,
            .startFrAfterFirstLoop = 1,
            .stopsAll = params.stopsAll,
            .skipTransition = params.skipTransition,
            .loopUnderCondition = params.loopUnderCondition,
            .onCompleteLoop = params.onCompleteLoop,
            .onComplete = params.onComplete};
}

/// `speed` is read at every step, since a level may change the pace in mid-stride.
void addSteps(Animation& stride, std::optional<double> toPoint, const double& speed) {
    stride.toPoint = toPoint;
    // The event keeps a reference to `speed`, so callers must pass something that outlives the
    // stride, such as a member of the character or a constant, never a temporary.
    stride.addCustomEvent(Frames::all(), [&stride, &speed](Posture& posture) {
        if (posture.curAnim.get() != &stride) return;  // An earlier event of this frame has replaced it.
        stepForward(posture, speed);
        // The test is for reaching or crossing the target, since steps seldom land on it exactly.
        // Facing right with a target of 300, an x of 305 gives -5 and ends the stride. Facing
        // left, `sign` turns the comparison round.
        if (stride.toPoint && (*stride.toPoint - posture.group->x) * posture.sign <= 0) posture.runAllOnComplete();
    });
}

void addFootsteps(Animation& stride, const Character& character, std::string_view gait, std::string_view walker) {
    const std::string_view ground = nameOf(character.cast.setting().ground);
    const std::string id = std::string(gait).append(ground).append("_").append(walker);
    // The sound loops by itself, so it is started on the first pass only. Starting it on each
    // stride would lay one loop over another.
    addOnFirstPass(stride, stride.startFr, [id](Posture& posture) {
        posture.parentChar.playCharSoundGroup(
            SoundGroup::Body, {.id = id, .loops = PlayParams::kForever, .endWithFadeOut = kSoundFadeOutMs});
    });
}

AnimAnswer stop(Posture& posture, std::string_view action, Handover handover, const StopGaitParams& params) {
    AnimParams request{.id = idFor(action, posture.type),
                       .stopsAll = params.stopsAll,
                       .skipTransition = params.skipTransition,
                       .onComplete = params.onComplete};
    setEntry(request, params.startFr, posture, handover);
    return posture.initAnim(request);
}

}  // namespace

AnimAnswer walk(Character& character, const GaitParams& params) {
    const auto [posture, toPoint] = faceTarget(character, params);
    AnimParams request =
        strideRequest(posture.isFatNative ? "walk_nativeFat_side" : idFor("walk_", posture.type), params);
    // The caller's callback moves to the stop animation, so it comes when the walker is at rest.
    // With `ignoreStopWalk` it stays on the stride and comes at the target.
    if (!params.ignoreStopWalk) {
        request.onComplete = [then = params.onComplete](Posture& walker) { stopWalk(walker, {.onComplete = then}); };
    }
    const AnimAnswer anim = posture.initAnim(request);
    if (!anim) return anim;

    addSteps(*anim.curAnim, toPoint, character.walkSpeed);
    if (!params.skipSound) {
        addFootsteps(*anim.curAnim, character, "walk_", params.isSecondNative ? "native_side2" : nameOf(posture.type));
    }
    return anim;
}

AnimAnswer run(Character& character, const GaitParams& params) {
    const auto [posture, toPoint] = faceTarget(character, params);
    const bool withClub = params.club && posture.type == CharacterType::Granny;
    AnimParams request = strideRequest(withClub ? "run_granny_club" : idFor("run_", posture.type), params);
    // `params.startFr` is passed on as given, because in the request an absent one has already
    // become 1 and could not be told from a chosen frame.
    setEntry(request, params.startFr, posture, Handover::StopToRun);
    if (!params.ignoreStopRun) {
        request.onComplete = [then = params.onComplete, stayStill = params.stayStillOnStop](Posture& runner) {
            const AnimAnswer skid = stopRun(runner, {.onComplete = then});
            // The stop may be refused, so the answer is tested before its movement is switched
            // off.
            if (skid && stayStill) skid->useXPos = false;
        };
    }
    const AnimAnswer anim = posture.initAnim(request);
    if (!anim) return anim;

    if (withClub) posture.putClubInHand();
    if (posture.type == CharacterType::Dufus) posture.setHand(Limb::Right, HandType::Side);
    addSteps(*anim.curAnim, toPoint, character.runSpeed);
    addFootsteps(*anim.curAnim, character, "run_", nameOf(posture.type));
    return anim;
}

AnimAnswer sneak_walk(Character& character, const GaitParams& params) {
    const auto [posture, toPoint] = faceTarget(character, params);
    AnimParams request = strideRequest(idFor("sneak_walk_", posture.type), params);
    // This replaces the 1 set by `strideRequest`, so a sneak begun at frame 1 plays its first six
    // frames once and then repeats from frame 7.
    request.startFrAfterFirstLoop = kSneakLoopFrame;
    const AnimAnswer anim = posture.initAnim(request);
    if (anim) addSteps(*anim.curAnim, toPoint, kSneakSpeed);
    return anim;
}

AnimAnswer stopWalk(Character& character, const StopGaitParams& params) {
    return stopWalk(character.setActive(params.side), params);
}

// Works on the posture it is given without touching the active side, which lets a finished walk
// stop the very posture that was walking.
AnimAnswer stopWalk(Posture& posture, const StopGaitParams& params) {
    return stop(posture, "stop_walk_", Handover::WalkToStop, params);
}

AnimAnswer stopRun(Character& character, const StopGaitParams& params) {
    return stopRun(character.setActive(params.side), params);
}

AnimAnswer stopRun(Posture& posture, const StopGaitParams& params) {
    return stop(posture, "stop_run_", Handover::RunToStop, params);
}

void bringBackInsideScreenLimit(Character& character) {
    // No point comes back for a character who needs no correction, and he is then left alone.
    if (const auto inside = pointInsideScreenLimit(character)) walk(character, {.toPoint = inside});
}

}  // namespace romp
