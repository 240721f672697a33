#pragma once

#include <memory>
#include <vector>

#include "characters/animation/Animation.h"
#include "characters/sling/SlingObject.h"
#include "characters/sling/slingParams.h"

namespace romp {

class Character;
class Launcher;
class SlingStone;
class SlingTarget;
class Toolkit;

/// The slingshot of a level, which owns it and all the display objects that it is handed. It runs one phase at a time:
///
///     sling.init(TargetType::Coconuts);
///     sling.initGround(ground, {...});
///     sling.initTarget({.target = coconut, ...});
///     sling.initBall({.ball = stone, ...});
///     sling.initLauncher(girl, {.side = Side::Left, ...});
///     // Every tick from `onFrameStart` on: girl.left().slingObject()->update(frameCount);
///     sling.launcherStop();
///     sling.destroyInProgress();
///     sling.destroy({.method = DestroyMethod::FadeOut});
///
/// After `launcherStop` the level may go on with `initLauncher` alone, or start afresh with `init`. Any of these may be
/// called from the sling's own callbacks. It must not outlive the shooter.
class Sling {
public:
    /// The captain aims lower than the girl.
    Sling(Toolkit& toolkit, CharacterType hero);
    Sling(const Sling&) = delete;
    Sling& operator=(const Sling&) = delete;
    ~Sling();

    /// Starts a phase, with no targets.
    void init(TargetType targetType = TargetType::Generic);
    /// Hides the object and makes it the floor that ends the stone's flight and a target's fall.
    void initGround(const ObjRef& ground, const Fixture& params = {});
    void initTarget(const TargetParams& params);
    void initBall(const BallParams& params);
    /// The hero raises the sling, and then the player may shoot the stone of `initBall`.
    void initLauncher(Character& hero, const LauncherParams& params = {});

    /// The hero puts the sling away; a reload in progress is called off. Does nothing without a launcher.
    void launcherStop(PostureCallback onComplete = {});
    /// From now on the sling is not reloaded, and fallen targets stay unseen.
    void destroyInProgress() { destroying_ = true; }
    /// Ends the phase. The objects keep their bodies.
    void destroy(SlingDestroyParams params = {});

    /// A dead target cannot be hit and does not come back after a fall. The mark outlasts the phase.
    void setTargetDead(const ObjRef& target);
    void setTargetAlive(const ObjRef& target);
    bool isDead(const ConstObjRef& target) const;
    /// From the hit until the target hangs at home again.
    bool isHit(const ConstObjRef& target) const;
    /// From a shot until the stone lands or its time is up.
    bool isLaunched() const;
    /// The angle and force of the coming shot, and whether the player may aim.
    const SlingAim& aim() const;

private:
    friend class Launcher;
    friend class SlingStone;
    friend class SlingTarget;

    SlingTarget* findTarget(const DisplayObject* object) const;
    SlingTarget& targetFor(const ObjRef& object);
    /// Switches the bodies of the targets that wait at home.
    void setWaitingTargetsActive(bool active);
    void prepareShot();
    void hitFirstTarget();
    void releaseGround();

    Toolkit& toolkit_;
    TargetType targetType_ = TargetType::Generic;
    bool hitOpen_ = false;  ///< only the first target that a stone touches counts
    bool destroying_ = false;
    Ref<DisplayObject> ground_;
    std::vector<std::unique_ptr<SlingTarget>> targets_;  ///< of all phases
    std::vector<SlingTarget*> targetList_;               ///< of this phase
    std::unique_ptr<SlingStone> stone_;
    std::unique_ptr<Launcher> launcher_;
};

}  // namespace romp
