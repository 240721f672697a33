#pragma once

#include <optional>
#include <vector>

#include "game/HelpHand.h"
#include "game/Level.h"
#include "game/View.h"
#include "graphics/Shadow.h"
#include "levelkits/walking/RunnerControl.h"
#include "levels/cave/RunHandOver.h"
#include "levels/cave/run/Course.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
struct LevelContext;
class Posture;
}  // namespace romp

namespace romp::cave {

enum class RunState { Opening, Normal, Burning, GemReached, ActivateSling, GemReleased };

/// A lava column in a gap: an unseen sensor that rises and sinks, its lava the emitter that rides on it.
struct LavaColumn {
    enum class Moving { None, Up, Down };

    Ref<Rectangle> box;
    bool isActive = false;
    bool movedOnce = false;
    bool scaredGranny = false;
    Moving moving = Moving::None;
    Ref<Emitter> lava;

    /// High enough to frighten the granny who waits at the edge.
    bool isScary() const;
};

/// A fireball that falls out of a ledge's end: an unseen sensor with its flames for an emitter.
struct Fireball {
    Ref<Circle> ball;
    Point start;
    bool isActive = false;
    bool launchedOnce = false;
    Ref<Emitter> flames;
};

/// The second part of the cave: the granny runs and jumps by swipe over eight gaps of rising lava under falling
/// fireballs, back to a checkpoint at every burn, until the girl's slingshot frees the cyan gem at the end.
///
/// One class, written in a file a job: LavaRun.cpp builds it and runs its frames, LavaRunSteering.cpp runs and jumps
/// the granny over the gaps as the finger asks, LavaRunHazards.cpp the lava columns and fireballs, LavaRunBurns.cpp the
/// burns and the restart from the checkpoint, and LavaRunFinale.cpp the sling, the gem and the win.
class LavaRun {
public:
    LavaRun(LevelContext& context, const RunHandOver& handOver);
    ~LavaRun();

    void levelOnCollectObject(const CollectEvent& event);

    RunState state() const { return state_; }

private:
    Posture& runner() const;
    double runnerX() const;
    void placeCharacters();
    void createHazards();
    void onFrame();
    bool canRun() const;
    bool canStop() const;
    bool canJump() const;
    void grannyRun();
    void grannyJump();
    void onJumpEnd(bool overGap);
    void setGrannyBody(int jumpFrame);
    void gapProgress();
    void triggerHazards();
    void scareCheck();

    void riseStep(LavaColumn& column);
    void fallStep(LavaColumn& column);
    void resetColumn(LavaColumn& column, bool restart);
    void activateFireball(Fireball& fireball);
    void resetFireball(Fireball& fireball, bool restart);
    void fireballQuake();

    void onContact(DisplayObject& other);
    void burnGranny(bool byLava);
    void restartFromCheckpoint();

    void onGemReached();
    void activateSling();
    void onTargetHit(DisplayObject& target);
    void releaseGem();
    void watchGem();

    LevelContext& level_;
    const RunHandOver handOver_;
    Course::Sheets sheets_;
    Owned<Group> root_;
    View view_;
    SoundsTable sounds_;
    Course course_;
    Ref<DisplayObject> gem_;
    std::optional<LavaStrip> lava_;
    std::vector<LavaColumn> columns_;
    std::vector<Fireball> fireballs_;
    Ref<Rectangle> swipeSurface_;
    std::optional<RunnerControl> runner_;

    RunState state_ = RunState::Opening;
    /// Counted from 0; absent once the last is behind her.
    std::optional<int> currentGap_ = 0;
    bool runAllowed_ = true;
    bool runOnSwipeEnd_ = false;
    int frameCount_ = 0;
    double gemTriggerX_ = 0;

    /// The restart after a burn by lava, and the steps of the finale.
    Timer levelTimer_;
    /// The curtain's fades, and the gem's flight to the coins at the end.
    Cue fade_;
    Cue gemFlight_;
    std::vector<Ref<Emitter>> flames_;
    Hint hint_;

    Ref<DisplayObject> stone_;
    std::optional<Shadow> stoneShadow_;
    std::optional<Shadow> gemShadow_;
    Timer stoneWatch_;
    Timer gemWatch_;
    bool startTransEnded_ = false;
    int hits_ = 0;
    int settleTicks_ = 0;

    Subscription frames_;
};

}  // namespace romp::cave
