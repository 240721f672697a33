/*
 * Decides which animation a posture plays and moves it on frame by frame. A request is checked
 * against the posture's type, its reaction is loaded, and an animation is built and accepted only
 * if the current one may give way. After that `checkFrame` drives everything: it waits out the
 * transition, runs the events of each frame and passes a finished pass on for looping, completion
 * or an idle. Callbacks can start another animation at any of these points, so the code holds the
 * old one by `Ref` and looks at `curAnim` again afterwards.
 */
#include "characters/animation/AnimationPlayer.h"

#include <algorithm>

#include "characters/Character.h"
#include "characters/animation/idles.h"
#include "platform/Runtime.h"
#include "platform/files/Files.h"

namespace romp {
namespace {

using State = Animation::State;

/// The girl has no neck to move, so that track does not count towards her reactions' length.
int lengthOn(const Posture& posture, const Reaction& reaction) {
    return posture.type == CharacterType::Girl ? reaction.framesWithout(BodyPart::HeadNeckGr) : reaction.frames();
}

Ref<Animation> makeAnimation(const Posture& posture, const std::string& id, const Ref<const Reaction>& reaction,
                             const AnimParams& params) {
    const ReactionProperties& properties = reaction->properties();
    auto anim = std::make_shared<Animation>();
    anim->id = id;
    anim->globId = properties.globId;
    anim->reaction = reaction;
    // Set before the start frame, which is clamped to it. At least 1, so that the clamp has a
    // valid range: start 40 with end 38 becomes 38.
    anim->endFr = std::max(params.endFr.value_or(lengthOn(posture, *reaction)), 1);
    anim->startFr = std::clamp(params.startFr, 1, anim->endFr);
    // This flag wins over an explicit `startFrAfterFirstLoop`.
    if (params.defaultStartFrAfterFirstLoop) {
        anim->startFrAfterFirstLoop = 1;
    } else if (params.startFrAfterFirstLoop) {
        anim->startFrAfterFirstLoop = std::clamp(*params.startFrAfterFirstLoop, 1, anim->endFr);
    }
    anim->loops = params.loops;
    anim->loopUnderCondition = params.loopUnderCondition;
    anim->onComplete = params.onComplete;
    anim->onCompleteLoop = params.onCompleteLoop;
    anim->soft = params.soft.value_or(properties.soft);
    anim->stopsAll = params.stopsAll.value_or(properties.stopsAll);
    anim->isIdle = params.isIdle;
    anim->skipSounds = params.skipSounds;
    anim->flexEyes = params.flexEyes.value_or(properties.flexEyes);
    anim->skipTransition = params.skipTransition.value_or(properties.skipTransition);
    anim->transDur = anim->skipTransition ? 1 : params.transDur;
    anim->useXPos = params.useXPos.value_or(properties.useXPos);
    return anim;
}

/// Shifts the whole-figure track so that it starts where the posture is.
void setOffsets(Animation& anim, const Posture& posture, const AnimParams& params) {
    const FrameRecord* start = anim.reaction->track(BodyPart::Char).findPrevAvailableFrame(anim.startFr);
    // The offset is what remains after the track's own x at the start. With the group at 500, a
    // track x of 20, `absc` 0.5 and `sign` -1 it is 500 + 10 = 510.
    if (anim.useXPos && start && start->x) anim.charOffX = posture.group->x - *start->x * posture.absc * posture.sign;
    if (!params.inPos) {
        anim.charOffY = params.charOffY;
    } else if (start && start->y) {
        anim.charOffY = posture.inside->y - *start->y * posture.graphicsSc;
    }
}

// Leaves the group's x alone, so the figure straightens where it stands.
void straighten(Posture& posture) {
    posture.group->rotation = 0;
    posture.inside->y = 0;
    for (const BodyPart id : kBodyParts) {
        if (PosedPart& part = posture.part(id); part && id != BodyPart::Char) part->rotation = 0;
    }
}

}  // namespace

AnimationPlayer::AnimationPlayer(Runtime& runtime)
    : runtime_(runtime), reactions_([&runtime](const std::string& path) { return runtime.files().read(path); }) {}

AnimAnswer AnimationPlayer::initAnim(Posture& posture, const AnimParams& params) {
    if (!posture.isVisible()) return {};

    // `id2` counts only when `id` is barred and `id2` is not empty. If the choice is barred as
    // well, the default idle stands in and the answer tests false.
    std::string id = mayPlay(posture.type, params.id) || params.id2.empty() ? params.id : params.id2;
    const bool allowed = mayPlay(posture.type, id);
    if (!allowed) {
        runtime_.log().note("ERROR: Animation with id: " + id + " does not exist!");
        id = defaultIdle(posture.type);
    }
    const ReactionResult& loaded = reactions_.load(id);
    if (!loaded.reaction) {
        runtime_.log().report("ERROR: " + loaded.error.text());
        // A reaction that fails to load leaves the current animation in place.
        return {posture.curAnim};
    }

    const Ref<Animation> anim = makeAnimation(posture, id, loaded.reaction, params);
    // A current animation that is not soft gives way only to `stopsAll`.
    if (!posture.curAnim || posture.curAnim->soft || anim->stopsAll) accept(posture, anim, params);
    // For a newly accepted animation this only sets the start frame. Its events wait until the
    // transition is over, which gives the caller time to add them.
    checkFrame(posture);
    return {posture.curAnim, allowed && posture.curAnim == anim};
}

void AnimationPlayer::accept(Posture& posture, const Ref<Animation>& anim, const AnimParams& params) {
    posture.parentChar.clearPrevAnim();
    posture.curAnim = anim;
    posture.suitArmsTo(anim->id);
    if (const auto action = anim->reaction->properties().onCompleteDef; action && !params.skipOnCompleteDef) {
        // The reaction's own action goes in front, so it has been performed when the request's
        // callback runs.
        anim->onCompleteLoop = getUpdatedFunction([this, action] { perform(*action); }, anim->onCompleteLoop);
    }
    // Left out, the posture keeps its earlier setting, which can therefore outlast the animation
    // that set it.
    if (params.skipRandomAnim) posture.skipRandomAnim = *params.skipRandomAnim;
    if (!params.keepHands) {
        for (const Limb limb : kLimbs) {
            posture.setHand(limb);
        }
    }
    // A sideways move still in progress has to end before the offsets are taken from the group's
    // x.
    posture.group->transitions.cancel(Posture::moveXTransIndex);
    setOffsets(*anim, posture, params);
}

AnimAnswer AnimationPlayer::doRandomIdleAnim(Posture& posture, const IdleParams& params) {
    if (!posture.isVisible() || posture.skipRandomAnim) return {};
    // The draw is told how long ago the last fart was, and may come back with no idle at all.
    const std::string id = drawIdle(posture, runtime_.nowMs() - lastFartTime);
    if (id.empty()) return {};
    const AnimAnswer idle = initAnim(posture, {.id = id,
                                               .stopsAll = params.stopsAll,
                                               .skipTransition = params.skipTransition,
                                               .isIdle = true,
                                               .onComplete = params.onComplete});
    if (idle) addIdleEvents(posture, *idle.curAnim);
    return idle;
}

void AnimationPlayer::stopAnim(Posture& posture, StopAnimParams params) {
    // Dropping the animation this way runs neither of its completion callbacks.
    posture.curAnim.reset();
    if (params.doRandomAnim) {
        doRandomIdleAnim(posture);
        return;
    }
    posture.parentChar.clearPrevAnim();
    if (!params.keepPosture) straighten(posture);
}

void AnimationPlayer::runAllOnComplete(Posture& posture) {
    // Taken out before the call, so it runs once even if the animation later reaches its end. The
    // loop callback below stays in place.
    if (posture.curAnim) std::exchange(posture.curAnim->onComplete, {})(posture);
}

void AnimationPlayer::runAllOnCompleteLoop(Posture& posture) {
    if (posture.curAnim) posture.curAnim->onCompleteLoop(posture);
}

void AnimationPlayer::checkFrame(Posture& posture) {
    const Ref<Animation> anim = posture.curAnim;
    if (!anim) return;
    switch (anim->state) {
        case State::StartTrans: anim->frame = anim->startFr; return;
        case State::WaitForTrans: return;
        case State::EndTrans:
            // The first frame gets its events on this call, without a step forward. From 15 to 40
            // that makes 26 calls with events, and the next one ends the pass.
            anim->frame = anim->startFr;
            anim->state = State::Run;
            break;
        case State::Run: ++anim->frame; break;
    }
    if (anim->frame > anim->endFr) {
        onAnimEnd(posture, anim);
    } else {
        runFrameEvents(posture, *anim);
    }
}

void AnimationPlayer::perform(ReactionEvent::Action action) {
    switch (action) {
        case ReactionEvent::Action::NoteFartTime: lastFartTime = runtime_.nowMs(); break;
    }
}

// The reaction's own events come before those added by callers. If one of them replaces the
// animation, the rest of this frame's events still run.
void AnimationPlayer::runFrameEvents(Posture& posture, const Animation& anim) {
    for (const ReactionEvent& event : anim.reaction->properties().events) {
        if (event.frame == anim.frame) perform(event.action);
    }
    for (const PostureCallback& event : anim.dueEvents()) {
        event(posture);
    }
}

void AnimationPlayer::onAnimEnd(Posture& posture, const Ref<Animation>& anim) {
    // Copied first, because the calls below may change or drop the animation.
    const PostureCallback onComplete = anim->onComplete;
    const PostureCallback onCompleteLoop = anim->onCompleteLoop;
    const auto condition = anim->loopUnderCondition;
    // With `loops` at 3, passes 1 and 2 repeat and pass 3 ends. The condition is asked only while
    // passes remain, and can only cut them short.
    const bool again = (anim->loops < 1 || anim->playedTimes < anim->loops) && (!condition || condition(posture));
    if (posture.curAnim != anim) return;  // The condition started something else.

    if (again) {
        ++anim->playedTimes;
        anim->startFr = anim->startFrAfterFirstLoop.value_or(anim->startFr);
        // The next pass begins at once without a transition. Its first frame's events run before
        // the callback for the pass just ended.
        anim->frame = anim->startFr;
        runFrameEvents(posture, *anim);
        onCompleteLoop(posture);
        return;
    }
    // Cleared before the callbacks, so a follow-up request is accepted even if this animation was
    // not soft.
    posture.curAnim.reset();
    onCompleteLoop(posture);
    onComplete(posture);
    // An idle fills the gap only if the callbacks started nothing, and not while `skipRandomAnim`
    // is set.
    if (!posture.curAnim) doRandomIdleAnim(posture);
}

}  // namespace romp
