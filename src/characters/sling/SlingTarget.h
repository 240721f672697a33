#pragma once

#include "characters/sling/slingParams.h"
#include "platform/core/Lifetime.h"

namespace romp {

class Sling;

/// Something that the stone can knock down. It falls, fades and returns home unless it is dead. `Sling` keeps one for
/// each object through all phases.
class SlingTarget {
public:
    SlingTarget(Sling& sling, Ref<DisplayObject> obj) : sling_(sling), obj_(std::move(obj)) {}

    bool isDead = false;

    const Ref<DisplayObject>& obj() const { return obj_; }
    bool isHit() const { return state_ == State::Falling || state_ == State::Down; }
    /// Whether it hangs at home, to be hit.
    bool isWaiting() const { return state_ == State::Home && !isDead; }

    void arm(const TargetParams& params);
    void hit();
    void destroySlingshot(DestroyMethod method);
    /// Ends all that it does to the object, at once.
    void disarm();

private:
    enum class State {
        Disarmed,
        Home,
        Falling,
        Down,  ///< from the landing until it has faded in at home
    };

    /// Where the parameters name no home, it is the one that it has, or else where it is now.
    void adopt(TargetParams params);
    void onCollision(const CollisionEvent& event);
    void fall();
    void reset();
    void fadeOut();
    void moveAway();
    void goHome();
    void fadeTo(double alpha, Callback then);
    void setBodyType(BodyType type);
    bool staysLying() const { return isDead && params_.keepVisibleWhenTouchGround; }

    Sling& sling_;
    Ref<DisplayObject> obj_;
    TargetParams params_;
    State state_ = State::Disarmed;
    bool isLeaving_ = false;  ///< it fades out at the end of the phase
    Timer fallTimer_;
    /// The fade after the landing, or the call after a contact with one of the level's objects: one at a time.
    Timer pending_;
    Lifetime armed_;
};

}  // namespace romp
