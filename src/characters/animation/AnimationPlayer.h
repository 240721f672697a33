#pragma once

#include "characters/animation/Animation.h"
#include "characters/reactions/ReactionLibrary.h"

namespace romp {

class Runtime;

/// Starts, advances and ends the reactions of a level's postures, one frame a tick, and fills the gaps between them
/// with idles. It moves no part itself; `applyAnimFrame` does. Owned by `Characters`; `Posture` offers the usual calls.
class AnimationPlayer {
public:
    explicit AnimationPlayer(Runtime& runtime);

    /// Accepts the request when nothing runs, when what runs is soft, or when the request stops all. A hidden posture
    /// ignores it. A refused request still ticks the running animation, which so gains a frame.
    AnimAnswer initAnim(Posture& posture, const AnimParams& params);
    /// Draws an idle and requests it, unless the posture has `skipRandomAnim` or no idle to draw.
    AnimAnswer doRandomIdleAnim(Posture& posture, const IdleParams& params = {});
    void stopAnim(Posture& posture, StopAnimParams params = {});
    /// Completes the running animation ahead of its end; its `onComplete` then does not run again.
    void runAllOnComplete(Posture& posture);
    void runAllOnCompleteLoop(Posture& posture);

    /// One tick: the next frame and its events, or the end of the pass.
    void checkFrame(Posture& posture);

    /// The ticks that one frame of a reaction lasts.
    static constexpr int getSpeedRate() { return 1; }

    /// On the game clock. The fart idle keeps its distance from it.
    double lastFartTime = -50000;

private:
    void accept(Posture& posture, const Ref<Animation>& anim, const AnimParams& params);
    void perform(ReactionEvent::Action action);
    void runFrameEvents(Posture& posture, const Animation& anim);
    void onAnimEnd(Posture& posture, const Ref<Animation>& anim);

    Runtime& runtime_;
    ReactionLibrary reactions_;
};

}  // namespace romp
