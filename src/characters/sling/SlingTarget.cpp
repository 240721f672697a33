/*
 * Takes a target from home through a hit, a fall and a landing, and then either back home or out
 * of sight. A hit closes the shot to other targets at once, and timers carry out what follows; the
 * ground or a timeout ends the fall, whichever comes first. `disarm` cancels the timers and the
 * fade callbacks and puts the target out of play.
 */
#include "characters/sling/SlingTarget.h"

#include <algorithm>

#include "characters/sling/Sling.h"
#include "characters/sling/SlingStone.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;
constexpr double kAngularDamping = 3;
constexpr Point kNudge{0, 0.01};
constexpr double kNextTickMs = 1;
constexpr double kLongestFallMs = 1000;
constexpr double kFadeMs = 500;
constexpr double kOutOfSight = 2500;

}  // namespace

void SlingTarget::arm(const TargetParams& params) {
    // A new phase may overtake the fall or the fade of the last one. A dead target goes its way; a live one comes home.
    if (isDead && isHit() && !isLeaving_) return adopt(params);
    // Read before `disarm`, which clears the state and `isLeaving_`.
    const bool wasUnderWay = (isHit() || isLeaving_) && !isDead;
    disarm();
    if (wasUnderWay) {
        obj_->transitions.cancel(kAlphaSlot);
        obj_->alpha = 1;
        // Needs the stored home, so it comes before `params_` is emptied. After that `adopt` takes
        // the object's present place as home unless the level gives one.
        goHome();
    }
    params_ = {};
    adopt(params);

    Body* const body =
        obj_->body() ? obj_->body() : obj_->runtime().physics().addBody(*obj_, BodyType::Static, {params.params});
    if (!body) return;
    body->setType(BodyType::Static);
    body->setAngularDamping(kAngularDamping);
    obj_->onCollision([this](const CollisionEvent& event) { onCollision(event); });
    state_ = State::Home;
}

// Home is what the level gives, else what was stored, else where the object is now. A falling
// target with a stored x of 300 keeps 300 even if it is at 340 by now.
void SlingTarget::adopt(TargetParams params) {
    if (!params.initX) params.initX = params_.initX.value_or(obj_->x);
    if (!params.initY) params.initY = params_.initY.value_or(obj_->y);
    if (!params.initRot) params.initRot = params_.initRot.value_or(obj_->rotation);
    params_ = std::move(params);
}

void SlingTarget::onCollision(const CollisionEvent& event) {
    if (!event.isBegan()) return;
    if (event.other == sling_.stone_->obj() && sling_.hitOpen_) {
        hit();
    } else if (event.other == sling_.ground_) {
        reset();
    } else if (params_.collisionObjectCompleteFunc && std::ranges::count(params_.collisionObjects, event.other) > 0) {
        // It takes the place of a fade still to come, so that a target that has felled someone stays down.
        pending_ = obj_->runtime().timers().after(
            kNextTickMs, [this, other = event.other] { params_.collisionObjectCompleteFunc(*other); });
    }
}

void SlingTarget::hit() {
    if (!isWaiting()) return;
    // Flag and state change at once, so that a second touch does nothing, while the body is
    // changed a tick later, outside the collision event.
    sling_.hitOpen_ = false;
    state_ = State::Falling;
    fallTimer_ = obj_->runtime().timers().after(kNextTickMs, [this] { fall(); });
}

void SlingTarget::fall() {
    // It must not come to rest on a neighbour.
    sling_.setWaitingTargetsActive(false);
    if (Body* body = obj_->body()) {
        body->setType(BodyType::Dynamic);
        body->applyLinearImpulse(kNudge, obj_->position());
    }
    sling_.stone_->playHit();
    // The same timer now limits the fall, in case the target never touches the ground.
    fallTimer_ = obj_->runtime().timers().after(kLongestFallMs, [this] { reset(); });
    call(params_.targetHitCompleteFunc);
}

void SlingTarget::reset() {
    if (state_ != State::Falling) return;
    state_ = State::Down;
    fallTimer_.cancel();
    sling_.stone_->playLanding();
    if (!staysLying()) pending_ = obj_->runtime().timers().after(params_.fadeOutDelay, [this] { fadeOut(); });
    call(params_.targetHitGroundCompleteFunc);
}

void SlingTarget::fadeOut() {
    if (staysLying() || isLeaving_) return;
    obj_->transitions.cancelAll();
    fadeTo(0, [this] { moveAway(); });
}

void SlingTarget::moveAway() {
    setBodyType(BodyType::Static);
    if (isDead) {
        obj_->y -= kOutOfSight;
    } else {
        obj_->transitions.cancelAll();
        goHome();
        // At the end of a phase it waits at home unseen; otherwise it counts as home only after
        // the 500 ms fade in.
        if (sling_.destroying_) {
            state_ = State::Home;
        } else {
            fadeTo(1, [this] { state_ = State::Home; });
        }
    }
    // For a live target this runs as the fade in begins, not when it ends.
    call(params_.targetFadeOutCompleteFunc);
}

void SlingTarget::goHome() {
    obj_->setPosition({*params_.initX, *params_.initY});
    obj_->rotation = *params_.initRot;
}

void SlingTarget::destroySlingshot(DestroyMethod method) {
    const auto clean = [this] {
        if (!params_.keepTransitionsOnDestroy) obj_->transitions.cancelAll();
        disarm();
    };
    if (method == DestroyMethod::AtOnce || staysLying()) return clean();
    isLeaving_ = true;
    // The body keeps its type until the target has faded from sight.
    fadeTo(0, [this, clean] {
        setBodyType(BodyType::Static);
        clean();
    });
}

void SlingTarget::disarm() {
    // The listener is there only while the target is armed, so a second call removes nothing.
    // `isDead` is left alone, as it outlasts the phase.
    if (state_ != State::Disarmed) common::removeCollisionListener(obj_);
    state_ = State::Disarmed;
    isLeaving_ = false;
    fallTimer_.cancel();
    pending_.cancel();
    armed_.renew();
}

void SlingTarget::fadeTo(double alpha, Callback then) {
    // On a removed object `then` is dropped along with the fade.
    if (obj_->isRemoved()) return;
    common::gradualAlpha(
        {.obj = obj_, .v1 = alpha, .dur = kFadeMs, .transIndex = kAlphaSlot, .func = armed_.guard(std::move(then))});
}

void SlingTarget::setBodyType(BodyType type) {
    if (Body* body = obj_->body()) body->setType(type);
}

}  // namespace romp
