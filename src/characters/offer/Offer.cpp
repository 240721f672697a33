/*
 * Carries one object through being held out, dragged away and dropped or hidden. `offerInit`
 * stores posture and parameters, and a non-null `posture_` is what lets the other operations run.
 * `offerStart` puts the object in the right hand and raises the arm; once it is up, touches reach
 * the drag, and the first one moves the object to the caller's group and frees the arm.
 * `offerDrop` then polls the fall until the fade ends. Init, start and hide first stop a drop or
 * drag that may still run.
 */
#include "characters/offer/Offer.h"

#include "characters/Characters.h"
#include "characters/offer/offerFaces.h"
#include "characters/rigs/turnPart.h"
#include "graphics/Shadow.h"
#include "platform/Runtime.h"
#include "toolkit/common.h"
#include "toolkit/controls/Drag.h"

namespace romp {
namespace {

constexpr int kArmSlot = PosedPart::rotTransIndex;

// The offering pose of the right arm.
constexpr double kArmRotation = -30;
constexpr double kForearmRotation = -60;
constexpr double kHandRotation = -10;
constexpr double kRaiseMs = 250;
// Cancels the three turns of the arm: -(-30 - 60 - 10) = 100, so that the object stands upright at
// `rot` 0.
constexpr double kUprightInHand = -(kArmRotation + kForearmRotation + kHandRotation);
constexpr Point kPlaceInHand{70, 20};

constexpr double kFadeInMs = 350;
constexpr double kHideInHandMs = 150;
constexpr double kHideLooseMs = 100;
constexpr double kTurnWhenTakenMs = 100;

constexpr double kDropPollMs = 10;
constexpr int kMostDropPolls = 40;
constexpr double kNearGround = 150;
constexpr double kThudGap = 100;
constexpr double kLieMs = 400;
constexpr double kDropFadeMs = 120;

void sway(const PosedPart& part, double from, double by, double legMs) {
    common::rotateLoop({.obj = part.obj, .v1 = from, .v2 = from + by, .dur = legMs, .transIndex = kArmSlot});
}

int mirrorSign(const Posture& posture) {
    return common::sign(posture.group->xScale);
}

}  // namespace

Offer::Offer(Ref<DisplayObject> obj) : obj_(std::move(obj)) {}

Offer::~Offer() {
    if (initializedForOffer()) offerDestroy();
}

bool Offer::offerInit(Character& character, OfferParams params) {
    if (initializedForOffer() && !params.forceInit) return true;
    if (!accepts(params)) return false;

    // Taken only on the first preparation, since by a forced one `putInHand` may have flipped the
    // sign of `xScale`.
    if (!initializedForOffer()) normalScaleForOffer_ = obj_->xScale;
    // These act on the old `params_` and `drag_`, so they come before both are replaced; otherwise
    // the old shadow would stay visible.
    stopDropping();
    stopDragging();
    drag_.reset();
    posture_ = &character.getActive();
    params_ = std::move(params);
    obj_->transitions.cancelAll();
    obj_->rotation = 0;
    obj_->alpha = 0;
    obj_->isVisible = true;
    obj_->isHitTestable = false;
    if (params_.touchParams) makeDraggable();
    return true;
}

// Runs before `offerInit` changes anything, so that a refused call leaves an earlier preparation
// as it was. An object without `touchParams` needs neither ground nor body.
bool Offer::accepts(const OfferParams& params) const {
    const auto refuse = [this](std::string_view reason) {
        common::mOut(obj_->runtime(), "ERROR: in CH.offerInit, " + std::string(reason));
        return false;
    };
    if (obj_->isRemoved()) return refuse("obj is nil");
    if (!params.touchParams) return true;
    if (!params.touchParams->group) return refuse("touchParams.group is nil");
    if (!params.ground) return refuse("ground is nil");
    if (!params.bodyParams && !obj_->body()) {
        return refuse("obj has no bodyParams nor it has body of its own. Function will not run");
    }
    return true;
}

void Offer::makeDraggable() {
    if (params_.bodyParams) {
        params_.bodyParams->obj = obj_;
        if (obj_->body()) common::removeAndClearPhBody(obj_);
        common::addPhBody(*params_.bodyParams);
    }
    obj_->body()->setType(BodyType::Dynamic);
    obj_->body()->setActive(false);

    DragParams drag{.valRegs = params_.touchParams->valRegs,
                    .keepTransitions = true,
                    .slots = {common::kNoSlot, moveXTransIndex, moveYTransIndex, rotTransIndex},
                    .disableTouchRotAndGrab = true,
                    .touchMoved = params_.onMoved,
                    .touchEnd = params_.onRelease};
    drag.touchBegan = [this](Point) {
        // The object changes groups before the caller hears of the touch. On a later touch it is
        // already loose, and only the callback runs.
        if (isInHand()) takeFromHand();
        call(params_.onTouchBegan);
    };
    drag_ = std::make_shared<Drag>(posture_->parentChar.cast.toolkit(), obj_, std::move(drag));
}

void Offer::offerStart(Callback onComplete) {
    if (!initializedForOffer() || obj_->isRemoved()) return;
    makeOfferingFace(*posture_);
    stopDropping();
    stopDragging();
    obj_->transitions.cancelAll();
    putInHand();
    common::gradualAlpha(
        {.obj = obj_, .v1 = 1, .dur = kFadeInMs, .transIndex = alphaTransIndex, .func = std::move(onComplete)});
    raiseArm();
}

void Offer::putInHand() {
    const HoldParams& hold = params_.holdParams;
    if (!isInHand()) {
        posture_->arm(Limb::Right).handGr->insert(obj_);
        if (!hold.inFront) obj_->toBack();
        // In a mirrored posture the two signs cancel: a normal scale of 0.5 becomes -0.5 inside a
        // group with negative `xScale`. `takeFromHand` multiplies by the sign again to get back to
        // 0.5.
        obj_->xScale = normalScaleForOffer_ * mirrorSign(*posture_);
    }
    obj_->rotation = kUprightInHand + hold.rot;
    obj_->setPosition(kPlaceInHand + Point{hold.offX, hold.offY});
}

void Offer::raiseArm() {
    Arm& arm = posture_->arm(Limb::Right);
    arm.setSkipAnim(true);
    turnPart(arm, kArmRotation, kRaiseMs);
    turnPart(arm.handGr, kHandRotation, kRaiseMs);
    // The tween belongs to the posture and may outlive this phase; the guard drops its ending once
    // `stopDragging` renews `raising_`. Until the forearm is up the object has no touch listener,
    // so it can't be taken early.
    turnPart(arm.botGr, kForearmRotation, kRaiseMs, raising_.guard([this, &arm] {
        sway(arm, kArmRotation, -2, 1500);
        sway(arm.botGr, kForearmRotation, -3, 2000);
        if (!drag_) return;
        obj_->onTouch([drag = drag_](const TouchEvent& event) {
            drag->onTouchDrag(event);
            return true;
        });
    }));
}

void Offer::takeFromHand() {
    const OfferTouchParams& touch = *params_.touchParams;
    const Arm& arm = posture_->arm(Limb::Right);
    // Read before `freeOfferHand`, whose idle may move the arm. In the full pose with `rot` 0 the
    // sum is 100 - 30 - 60 - 10 = 0.
    const double rotationInHand = obj_->rotation + arm->rotation + arm.botGr->rotation + arm.handGr->rotation;
    common::reorderGroup({.group = touch.group,
                          .objToInsert = obj_,
                          .type = touch.type,
                          .objReference = touch.objReference,
                          .toBack = touch.toBack});
    obj_->xScale *= mirrorSign(*posture_);
    obj_->rotation = touch.initRot.value_or(mirrorSign(*posture_) * rotationInHand);
    // Keeps contacts from turning the object while it is dragged; `offerDrop` lets it tumble
    // again.
    if (Body* body = obj_->body()) body->setFixedRotation(true);
    common::rotateObj({.obj = obj_, .v1 = touch.targetRot, .dur = kTurnWhenTakenMs, .transIndex = rotTransIndex});
    freeOfferHand(*posture_);
    stopDropping();
}

void Offer::offerHide(Callback onComplete) {
    if (!initializedForOffer() || obj_->isRemoved()) return;
    stopDropping();
    stopDragging();
    const bool wasInHand = isInHand();
    if (wasInHand) freeOfferHand(*posture_);
    common::gradualAlpha({.obj = obj_,
                          .v1 = 0,
                          .dur = wasInHand ? kHideInHandMs : kHideLooseMs,
                          .transIndex = alphaTransIndex,
                          .func = std::move(onComplete)});
}

void Offer::offerDrop(Callback onComplete) {
    if (!initializedForOffer() || obj_->isRemoved()) return;
    makeDroppedFace(*posture_);
    // Without a ground there is no fall to watch: just the face may show, and `onComplete` isn't
    // called.
    if (!params_.ground) return;
    common::removeTouchListener(obj_);
    if (Body* body = obj_->body()) body->setFixedRotation(false);
    drop_ = {};
    dropPoll_ = obj_->runtime().timers().every(kDropPollMs, [this, onComplete] { pollDrop(onComplete); });
}

// Runs every 10 ms. The object counts as landed when it is less than 150 above the ground or, at
// the latest, on poll 41, after about 410 ms, so that one caught on something fades as well.
// Polling goes on through the 400 ms rest and the 120 ms fade to keep the shadow up to date, until
// `finish` ends it. If the object is removed, polling stops without the completion.
void Offer::pollDrop(const Callback& onComplete) {
    if (obj_->isRemoved()) return dropPoll_.cancel();
    ++drop_.polls;
    if (!drop_.touchedGround && (params_.ground->y - obj_->y < kNearGround || drop_.polls > kMostDropPolls)) {
        drop_.touchedGround = true;
        const auto finish = [this, onComplete] {
            stopDropping();
            call(onComplete);
        };
        common::gradualAlpha(
            {.obj = obj_, .v1 = 0, .dur = kDropFadeMs, .del = kLieMs, .transIndex = alphaTransIndex, .func = finish});
    }
    const std::optional<double> gap = params_.shadow ? params_.shadow->updateShadow() : std::nullopt;
    // The flag is set only once the gap is below 100, so the thud comes at most once a drop;
    // without a shadow there is no gap and no thud.
    if (gap && *gap < kThudGap && !std::exchange(drop_.hasThudded, true)) {
        SoundsTable& sounds = posture_->parentChar.cast.sounds().soundsTable();
        if (sounds.hasSound("object_hits_ground")) sounds.playSound("object_hits_ground");
    }
}

void Offer::offerDestroy() {
    dropPoll_.cancel();
    stopDragging();
    drag_.reset();
    posture_ = nullptr;
    params_ = {};
    if (obj_->isRemoved()) return;
    obj_->transitions.cancelAll();
    common::removeCollisionListener(obj_);
    if (obj_->body()) common::removeAndClearPhBody(obj_);
}

int Offer::validPos() const {
    return drag_ ? drag_->validPos() : 0;
}

void Offer::stopDropping() {
    dropPoll_.cancel();
    if (params_.shadow) params_.shadow->graphic()->alpha = 0;
}

/// Takes the object from the player and out of the physical world.
void Offer::stopDragging() {
    // Keeps a raise that is still running from adding the touch listener again after it is removed
    // below.
    raising_.renew();
    if (drag_) drag_->forceStopTouch();
    if (obj_->isRemoved()) return;
    common::removeTouchListener(obj_);
    if (Body* body = obj_->body()) body->setActive(false);
}

bool Offer::isInHand() const {
    return obj_->parent() == posture_->arm(Limb::Right).handGr.obj.get();
}

void freeOfferHand(Posture& posture, bool skipIdle) {
    Arm& arm = posture.arm(Limb::Right);
    // An arm that isn't held back is left alone, so a second call changes nothing.
    if (!arm.skipAnim) return;
    arm.setSkipAnim(false);
    // Nothing else would stop the sways: without a reaction the arm swings on by itself, and one that cuts straight in
    // starts no tweens to replace them, so that they pull the arm back wherever its frames leave it alone.
    arm->transitions.cancel(kArmSlot);
    arm.botGr->transitions.cancel(kArmSlot);
    if (!skipIdle) posture.idleAnim();
}

}  // namespace romp
