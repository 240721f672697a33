/*
 * Carries the stone through one cycle per shot: parked as a static body, flying after an impulse,
 * fading, and parked again, which opens the next hit. The ground, the flight timer and a new shot
 * can each end a flight, and the state keeps a second ending from counting. `armed_` guards the
 * fade callbacks, so that `forget` can call off those of a finished phase.
 */
#include "characters/sling/SlingStone.h"

#include <cmath>

#include "characters/sling/Sling.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/tweens.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;
constexpr double kAngularDamping = 3;
constexpr double kImpulsePerForce = 0.04;
constexpr double kLongestFlightMs = 1500;
constexpr double kFadeDelayMs = 500;
constexpr double kFadeMs = 300;
constexpr double kOutOfSight = 2000;

}  // namespace

void SlingStone::arm(const BallParams& params) {
    if (isLeaving_) forget();
    // Must come before `params_` is replaced, since the old ball and its `onReset` are still
    // needed.
    cutFlightShort();
    params_ = params;
    DisplayObject& ball = *obj();
    Body* const body =
        ball.body() ? ball.body() : ball.runtime().physics().addBody(ball, BodyType::Static, {params.params});
    if (!body) return forget();
    body->setType(BodyType::Static);
    body->setBullet(true);
    body->setAngularDamping(kAngularDamping);
    ball.transitions.cancelAll();
    ball.alpha = 1;
    ball.isVisible = false;
    if (!sounds_) loadSounds();
}

void SlingStone::loadSounds() {
    sounds_ = std::make_shared<SoundsTable>(sling_.toolkit_.sounds);
    // The table exists but stays empty, so `playLanding` finds no sound to play.
    if (sling_.targetType_ == TargetType::Generic) return;
    SoundsInit soundsInit{{.id = "sling_stretch", .fileName = "s_stretch.mp3", .noEcho = true},
                          {.id = "sling_release", .fileName = "s_release.mp3"}};
    if (sling_.targetType_ == TargetType::Coconuts) {
        const std::vector<std::string> hits{"coco_hit1", "coco_hit2", "coco_hit3"};
        for (const std::string& id : hits)
            soundsInit.push_back({.id = id, .fileName = id + ".mp3"});
        soundsInit.push_back({.id = "coco_ground", .fileName = "coco_ground.mp3"});
        cocoHitRandTable_ = RandomTable<>(sling_.toolkit_.runtime, hits);
    }
    sounds_->loadSounds(common::soundsCommonDir, soundsInit);
}

void SlingStone::launch(SlingObject& slingObject, const SlingAim& aim) {
    cutFlightShort();
    // Tested after the cut, because the `onReset` that it calls may have ended the phase.
    if (!isLive(obj()) || isLeaving_) return;
    DisplayObject& ball = *obj();
    ball.transitions.cancelAll();
    ball.setPosition(slingObject.onLaunch(*ball.parent()));
    ball.alpha = 1;
    ball.isVisible = true;

    Body& body = *ball.body();
    body.setType(BodyType::Dynamic);
    body.setLinearVelocity({});
    body.setAngularVelocity(0);
    const double angle = toRadians(aim.curAngle);
    // At an angle of 30 and a force of 5 the strength is 0.2 and the impulse about (-0.173, -0.1),
    // where negative y is up. The velocities are cleared first so that nothing is left of an
    // earlier flight.
    body.applyLinearImpulse(Point{-std::cos(angle), -std::sin(angle)} * (aim.curForce * kImpulsePerForce));

    state_ = State::Flying;
    flightTimer_ = ball.runtime().timers().after(kLongestFlightMs, [this] { reset(); });
    if (sling_.toolkit_.settings.cheatSling) sling_.hitFirstTarget();
    call(params_.onLaunch);
}

void SlingStone::reset() {
    if (state_ != State::Flying) return;
    state_ = State::Fading;
    flightTimer_.cancel();
    if (isLeaving_ || obj()->isRemoved()) return;
    // The stone is parked 800 ms after the landing: 500 of delay and 300 of fading.
    common::gradualAlpha({.obj = obj(),
                          .v1 = 0,
                          .dur = kFadeMs,
                          .del = kFadeDelayMs,
                          .transIndex = kAlphaSlot,
                          .func = armed_.guard([this] { park(true); })});
}

// Skips the fade but still parks, so the shot gets its `onReset`. The ball stays where it is,
// unseen.
void SlingStone::cutFlightShort() {
    if (state_ == State::Parked) return;
    flightTimer_.cancel();
    obj()->transitions.cancel(kAlphaSlot);
    obj()->alpha = 0;
    park(false);
}

void SlingStone::park(bool outOfSight) {
    state_ = State::Parked;
    if (Body* body = obj()->body()) body->setType(BodyType::Static);
    // While the phase winds down, no further hit is opened and the ball is not moved.
    if (!sling_.destroying_) {
        if (outOfSight) obj()->y -= kOutOfSight;
        sling_.hitOpen_ = true;
    }
    call(params_.onReset);
}

void SlingStone::destroySlingshot(DestroyMethod method) {
    if (!obj()) return;
    if (method == DestroyMethod::AtOnce || obj()->isRemoved()) return forget();
    if (sounds_->isSoundPlaying("sling_stretch")) sounds_->stopSound("sling_stretch");
    // From here `launch` and `reset` leave the ball alone, so this fade is not disturbed.
    isLeaving_ = true;
    common::gradualAlpha(
        {.obj = obj(), .v1 = 0, .dur = kFadeMs, .transIndex = kAlphaSlot, .func = armed_.guard([this] { forget(); })});
}

void SlingStone::forget() {
    // Comes first, as clearing `params_` makes `obj()` null.
    obj()->transitions.cancelAll();
    params_ = {};
    state_ = State::Parked;
    isLeaving_ = false;
    flightTimer_.cancel();
    armed_.renew();
    sounds_.reset();
    cocoHitRandTable_ = {};
}

void SlingStone::playHit() {
    // The table is filled only after `sounds_` is made and is cleared along with it, so a filled
    // one means the sounds are there.
    if (!cocoHitRandTable_.empty()) sounds_->playSound(cocoHitRandTable_.giveRandomValue());
}

void SlingStone::playLanding() {
    if (sounds_ && sounds_->hasSound("coco_ground")) sounds_->playSound("coco_ground");
}

}  // namespace romp
