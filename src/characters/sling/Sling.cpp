/*
 * Passes the level's calls on to one stone, one launcher and a growing set of targets, and keeps
 * what those share: the target type, the ground, and the flags that open a hit and mark the end of
 * a phase. Targets are looked up by display object and live as long as the sling, while
 * `targetList_` only points at those of the current phase. A touch on the ground ends the stone's
 * flight through the listener set here.
 */
#include "characters/sling/Sling.h"

#include <algorithm>
#include <utility>

#include "characters/sling/Launcher.h"
#include "characters/sling/SlingStone.h"
#include "characters/sling/SlingTarget.h"
#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"

namespace romp {

Sling::Sling(Toolkit& toolkit, CharacterType hero)
    : toolkit_(toolkit),
      stone_(std::make_unique<SlingStone>(*this)),
      launcher_(std::make_unique<Launcher>(*this, hero)) {}

// The listeners on the ground and the targets hold pointers into the sling, so they come off
// before it goes.
Sling::~Sling() {
    releaseGround();
    for (const auto& target : targets_)
        target->disarm();
}

void Sling::init(TargetType targetType) {
    targetType_ = targetType;
    // Only the phase's list is emptied; `targets_` keeps the dead marks.
    targetList_.clear();
    destroying_ = false;
    launcher_->resetAim();
}

void Sling::initGround(const ObjRef& ground, const Fixture& params) {
    releaseGround();
    ground_ = ground;
    // An existing body is kept, and `params` is then ignored.
    if (!ground->body()) toolkit_.runtime.physics().addBody(*ground, BodyType::Static, {params});
    ground->isVisible = false;
    ground->onCollision([this](const CollisionEvent& event) {
        if (event.isBegan() && event.other == stone_->obj()) stone_->reset();
    });
}

void Sling::initTarget(const TargetParams& params) {
    SlingTarget& target = targetFor(params.target);
    if (std::ranges::count(targetList_, &target) == 0) targetList_.push_back(&target);
    target.arm(params);
}

void Sling::initBall(const BallParams& params) {
    stone_->arm(params);
}

void Sling::initLauncher(Character& hero, const LauncherParams& params) {
    launcher_->start(hero, params);
}

void Sling::launcherStop(PostureCallback onComplete) {
    launcher_->stopSlingshot(std::move(onComplete));
}

void Sling::destroy(SlingDestroyParams params) {
    stone_->destroySlingshot(params.method);
    if (!params.excludeGround) releaseGround();
    launcher_->destroySlingshot();
    // Emptied before the loop, so nothing called from it can alter the range being walked.
    for (SlingTarget* target : std::exchange(targetList_, {}))
        target->destroySlingshot(params.method);
    hitOpen_ = false;
}

void Sling::setTargetDead(const ObjRef& target) {
    // An object not seen before gets its entry here, so the mark may precede `initTarget`.
    targetFor(target).isDead = true;
}

void Sling::setTargetAlive(const ObjRef& target) {
    targetFor(target).isDead = false;
}

bool Sling::isDead(const ConstObjRef& target) const {
    const SlingTarget* found = findTarget(target.get());
    return found && found->isDead;
}

bool Sling::isHit(const ConstObjRef& target) const {
    const SlingTarget* found = findTarget(target.get());
    return found && found->isHit();
}

bool Sling::isLaunched() const {
    return stone_->isLaunched();
}

const SlingAim& Sling::aim() const {
    return launcher_->aim();
}

SlingTarget* Sling::findTarget(const DisplayObject* object) const {
    const auto found = std::ranges::find(targets_, object, [](const auto& target) { return target->obj().get(); });
    return found == targets_.end() ? nullptr : found->get();
}

SlingTarget& Sling::targetFor(const ObjRef& object) {
    if (SlingTarget* known = findTarget(object.get())) return *known;
    // Each target has its own allocation, so the pointers in `targetList_` survive the growth of
    // this vector.
    return *targets_.emplace_back(std::make_unique<SlingTarget>(*this, object));
}

void Sling::setWaitingTargetsActive(bool active) {
    for (const SlingTarget* target : targetList_) {
        if (Body* body = target->obj()->body(); body && target->isWaiting()) body->setActive(active);
    }
}

// Undoes the switching off that `SlingTarget::fall` did during the last shot.
void Sling::prepareShot() {
    setWaitingTargetsActive(true);
    if (ground_ && ground_->body()) ground_->body()->setActive(true);
}

void Sling::hitFirstTarget() {
    const auto first = std::ranges::find_if(targetList_, &SlingTarget::isWaiting);
    if (first != targetList_.end()) (*first)->hit();
}

void Sling::releaseGround() {
    if (ground_) common::removeCollisionListener(std::exchange(ground_, nullptr));
}

}  // namespace romp
