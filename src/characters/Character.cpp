/*
 * Keeps the postures of one character sorted by side and swaps which one shows. `create` adds a
 * posture and enrols it with the cast, and `setActive` hands the position over from the old
 * posture to the new one. Most questions about animation and movement are answered through the
 * active posture, while faces are sent to all postures so that they stay in step. `clearPrevAnim`
 * undoes the sounds, face and limits that were to last for one animation.
 */
#include "characters/Character.h"

#include <algorithm>
#include <utility>

#include "characters/Characters.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"

namespace romp {
namespace {

void setBodyActive(const Posture& posture, bool active) {
    if (Body* body = posture.group->body()) body->setActive(active);
}

// Postures compare by their place in the parent group, which means something only while they share
// a parent.
int depthOf(const std::unique_ptr<Posture>& posture) {
    const Group* parent = posture->group->parent();
    return parent ? parent->placeOf(*posture->group) : 1;
}

}  // namespace

Character::Character(Characters& cast, CharacterType type)
    : cast(cast), type(type), body_(cast.sounds()), mouth_(cast.sounds()) {}

Character::~Character() = default;

Runtime& Character::runtime() const {
    return cast.runtime();
}

Posture& Character::create(const PostureParams& params) {
    // Asking twice for a side keeps the first posture and ignores the new parameters.
    if (Posture* existing = find(params.side)) {
        runtime().log().note("ERROR: in CH.create the character already has side " + std::string(nameOf(params.side)));
        return *existing;
    }
    // Finds the first posture of a later side: with right and front built, left goes between them.
    // The cast keeps plain pointers to postures, which survive the insertion because the vector
    // shifts only the owning pointers.
    const auto place = std::ranges::find_if(postures_, [&](const auto& other) { return other->side > params.side; });
    Posture& posture = **postures_.insert(place, std::make_unique<Posture>(*this, params));
    cast.enrol(posture);
    return posture;
}

Posture* Character::find(Side side) const {
    const auto found = std::ranges::find(postures_, side, &Posture::side);
    return found == postures_.end() ? nullptr : found->get();
}

Posture& Character::posture(Side side) const {
    if (Posture* found = find(side)) return *found;
    runtime().log().note("ERROR: in character/posture char has no side " + std::string(nameOf(side)));
    return getActive();
}

Posture& Character::getActive() const {
    // `activeSide_` is set only to a side that `find` has found, and no posture is removed later,
    // so this is never null.
    if (activeSide_) return *find(*activeSide_);
    runtime().log().note("ERROR: in character/getActive char.activeSide is nil.");
    return *postures_.front();
}

Posture& Character::setActive(std::optional<Side> side, SetActiveParams params) {
    if (!side) side = activeSide_;
    Posture* const next = side ? find(*side) : nullptr;
    if (!next) {
        runtime().log().note("ERROR: in setActive char[side] does not exist");
        return getActive();
    }
    // Returns before `params` is looked at, so `doRandomAnim` starts nothing on the side that
    // already shows.
    if (side == activeSide_) return *next;

    if (activeSide_) {
        Posture& old = getActive();
        setBodyActive(old, false);
        old.group->isVisible = false;
        next->group->setPosition(old.group->position());
        old.group->transitions.cancelAll();
        old.stopAnim();
        old.stopAnimIris();
    }
    if (!params.noAffectBody) setBodyActive(*next, true);
    next->group->isVisible = true;
    // Changed only after the old posture has stopped and before the new one starts, so that
    // anything asking for the active posture meanwhile gets the one being worked on.
    activeSide_ = side;
    if (params.doRandomAnim) next->idleAnim();
    next->animIris();
    return *next;
}

AnimAnswer Character::idleAnim(std::optional<Side> side, PostureCallback onComplete) {
    return setActive(side).idleAnim(std::move(onComplete));
}

void Character::storePostureDepths() {
    // The lowest place is the back. The result is a snapshot, to be taken again after the postures
    // are reordered; with a single posture both pointers are the same.
    const auto [back, front] = std::ranges::minmax_element(postures_, {}, depthOf);
    backDepth_ = back->get();
    frontDepth_ = front->get();
}

void Character::setForceHandType(const ForceHandParams& params) {
    for (const auto& posture : postures_) {
        if (params.applyOnSide && params.applyOnSide != posture->side) continue;
        Hands& hands = posture->arm(params.armSide).hands;
        if (params.type) {
            hands.force(*params.type);
        } else {
            hands.release(params.apply);
        }
    }
}

void Character::setExpression(Expression expression, const ExprParams& params) {
    if (params.delay) {
        earlierExprTimers_.add(std::move(exprTimer_));
        // With A due in 200 ms and then B in 500 ms, A shows first and cancels B, which is held in
        // `exprTimer_`. With A due in 500 and B in 200, both show, since A's timer has moved to
        // the earlier ones.
        exprTimer_ = runtime().timers().after(*params.delay, [=, this] { showExpression(expression, params); });
        return;
    }
    showExpression(expression, params);
}

void Character::showExpression(Expression expression, ExprParams params) {
    exprTimer_.cancel();
    // Whatever the caller gave is overwritten: of three postures, the first gets false and the
    // other two true, which marks one call as the main one.
    params.secondaryCall = false;
    if (params.side == ExprSide::All) {
        for (const auto& posture : postures_) {
            posture->setExpression(expression, params);
            params.secondaryCall = true;
        }
        return;
    }
    Posture* const target = findTarget(params.side);
    if (!target) return;
    target->setExpression(expression, params);
    for (const auto& posture : postures_) {
        if (posture.get() != target) posture->setExpression(Expression::Neutral, {.secondaryCall = true});
    }
}

Posture* Character::findTarget(ExprSide side) const {
    switch (side) {
        case ExprSide::Right: return find(Side::Right);
        case ExprSide::Left: return find(Side::Left);
        case ExprSide::Front: return find(Side::Front);
        default: return &getActive();
    }
}

std::string Character::getAnimId(bool raw) const {
    const Ref<Animation>& anim = getActive().curAnim;
    if (!anim) return {};
    return raw || anim->globId.empty() ? anim->id : anim->globId;
}

Move Character::move() const {
    return moveOf(getActive().curAnim);
}

bool Character::curAnimIsIdle() const {
    const Ref<Animation>& anim = getActive().curAnim;
    return anim && anim->isIdle;
}

bool Character::isWalking(bool strict) const {
    const Move now = move();
    return now == Move::Walk || (!strict && now == Move::StopWalk);
}

bool Character::isRunning(bool strict) const {
    const Move now = move();
    return now == Move::Run || (!strict && now == Move::StopRun);
}

// While coming to a stop from a run this answers `Run`, or nothing when `strict`.
std::optional<Gait> Character::isMoving(bool strict) const {
    if (isWalking(strict)) return Gait::Walk;
    if (isRunning(strict)) return Gait::Run;
    return std::nullopt;
}

void Character::clearPrevAnim() {
    if (body_.stopsWhenAnimEnds()) body_.stop();
    // Read before the stop, which may change the answer. If the voice is not one that ends here,
    // the neutral face below skips its sound.
    const bool voiceEnds = mouth_.stopsWhenAnimEnds();
    if (voiceEnds) mouth_.stop();
    if (cast.setting().wonderEndsWithShrug && getExpression() == Expression::What) {
        setExpression(Expression::Neutral, {.skipSound = !voiceEnds});
    }
    // The slot is emptied before the call, so the undo runs once, and a new one that it sets is
    // not wiped.
    if (clearPrevAnim_) std::exchange(clearPrevAnim_, {})();
}

}  // namespace romp
