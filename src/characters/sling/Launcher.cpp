/*
 * Runs a hero's slingshot through a cycle of raising, aiming, firing and reloading. start raises
 * it and onRaised opens the aim to touch; touched turns drags into force and angle and fires when
 * the finger lifts; fire closes the aim until reload and onReloaded have run. The aim is shared
 * with the posture's sling object, so changes made here show there without a call. Delayed steps
 * are guarded by armed_, which disarm renews so that steps left over from an earlier start do
 * nothing.
 */
#include "characters/sling/Launcher.h"

#include "characters/Character.h"
#include "characters/rigs/turnPart.h"
#include "characters/sling/Sling.h"
#include "characters/sling/SlingStone.h"
#include "characters/sling/fidgets.h"
#include "characters/sling/slingGestures.h"
#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "platform/input/Input.h"
#include "toolkit/common.h"

namespace romp {
namespace {

constexpr int kSlot = PosedPart::rotTransIndex;

constexpr double kCaptainMinAngle = 15;
constexpr double kGirlMinAngle = 25;
constexpr double kAngleSpan = 30;
constexpr double kDragForAngleSpan = 300;

// The rotations of the pulling forearm.
constexpr double kPullReaching = 49;  // for the next stone
constexpr double kPullSlack = 79;
constexpr double kPullTaut = 135;
constexpr double kDragForFullPull = 220;
constexpr double kLargestUnsmoothedPull = 10;
constexpr double kSmoothedPullMs = 100;

constexpr double kBodyRecoil = -3;
constexpr double kArmRecoil = 13;
constexpr double kRecoilMs = 800;
constexpr double kReloadLegMs = 200;

constexpr double kTouchAreaSide = 600;
constexpr double kTouchAreaOffsetX = -30;

/// The rotations of a part at the lowest and the highest aim.
struct Lean {
    double low;
    double high;
};
constexpr Lean kBodyLean{-3, -10};
constexpr Lean kHeadLean{8, -10};
constexpr Lean kGirlArmLean{-88, -105};
constexpr Lean kCaptainArmLean{-102, -119};

PosedPart& pullingArm(Posture& posture) {
    return posture.arm(Limb::Left).botGr;
}

// Adds to the rotation the part has now, because turnPart wants an end value.
void recoil(const PosedPart& part, double degrees, Callback then = {}) {
    turnPart(part, part->rotation + degrees, kRecoilMs, std::move(then), easing::outElastic);
}

void swingThrough(const PosedPart& part, double via, double to, Callback then = {}) {
    common::rotateLoop({.obj = part.obj,
                        .v1 = via,
                        .v2 = to,
                        .dur = kReloadLegMs,
                        .transIndex = kSlot,
                        .times = 2,
                        .startValue = 1,
                        .func = std::move(then)});
}

}  // namespace

Launcher::Launcher(Sling& sling, CharacterType hero)
    : sling_(sling),
      minAngle_(hero == CharacterType::Captain ? kCaptainMinAngle : kGirlMinAngle),
      maxAngle_(minAngle_ + kAngleSpan) {
    resetAim();
}

Launcher::~Launcher() {
    // The area's listener holds this launcher, so it must not outlive it.
    common::cleanUpDisplaySingleObject(touchArea_);
    for (const auto& [posture, highlight] : highlights_)
        highlight.emitter()->removeSelf();
}

void Launcher::resetAim() {
    aim_->curAngle = aim_->prevAngle = maxAngle_;
    aim_->curForce = aim_->prevForce = SlingAim::kMinForce;
    pullRotation_ = kPullSlack;
}

void Launcher::start(Character& hero, const LauncherParams& params) {
    // Comes first because it works on the old posture_ and clears params_, which are then set
    // anew.
    destroySlingshot();
    posture_ = &hero.setActive(params.side);
    params_ = params;
    resetAim();
    if (SlingObject* slingObject = posture_->slingObject()) {
        slingObject->launcher = aim_;
        slingObject->stoneSounds = sling_.stone_->sounds();
    }
    slingshotStart(hero, {.onFrameStart = armed_.guard([this] { call(params_.onFrameStart); }),
                          .onComplete = Callback(armed_.guard([this] { onRaised(); }))});
    // The area is there from the start, but touched ignores it until onRaised sets activateTouch.
    addTouchArea();
}

void Launcher::onRaised() {
    aim_->activateTouch = true;
    sling_.hitOpen_ = true;
    startFidgeting(*posture_);
    showHighlight();
    posture_->animIris({.forceY = Gaze::Up});
    call(params_.onLoad, LoadedFrom::Start);
}

void Launcher::addTouchArea() {
    // Without a group there is no touch area, and this hero cannot be aimed.
    Group* const group = params_.groupToUse ? params_.groupToUse.get() : posture_->group->parent();
    if (!group) return;
    const double y = common::XYLocalToGroup(posture_->headGr.obj, group).y + params_.touchAreaOffsetY;
    touchArea_ = group->add<Rectangle>(posture_->group->x + kTouchAreaOffsetX, y, kTouchAreaSide,
                                       kTouchAreaSide * params_.touchAreaYScaleRatio);
    touchArea_->myName = "slingTouchArea";
    touchArea_->alpha = 0;
    touchArea_->isHitTestable = true;
    touchArea_->onTap(common::swallow);
    touchArea_->onTouch([this](const TouchEvent& event) {
        touched(event);
        return true;
    });
}

void Launcher::touched(const TouchEvent& event) {
    if (!aim_->activateTouch) return;
    if (event.isBegan()) {
        // The newest finger aims, so that a hand resting on the screen blocks nothing.
        touchArea_->runtime().input().setFocus(*touchArea_, event.id);
        finger_ = {event.id, event.position()};
        hideHighlight();
        return call(params_.onTouchBegan);
    }
    // A finger that has been replaced is ignored, so lifting it does not fire.
    if (!finger_ || finger_->id != event.id) return;
    if (event.isOver()) {
        finger_.reset();
        return fire();
    }
    // The anchor moves along with the finger, so each event yields only the distance since the
    // last one.
    const Point move = event.position() - std::exchange(finger_->anchor, event.position());
    if (move.x != 0) setForce(move.x);
    if (move.y != 0) setAngle(move.y);
}

void Launcher::setForce(double dx) {
    // A drag of 110 adds 110 * 56 / 220 = 28 degrees, half way from slack to taut.
    const double step = dx * (kPullTaut - kPullSlack) / kDragForFullPull;
    pullRotation_ = common::inRange(pullRotation_ + step, kPullSlack, kPullTaut);
    aim_->curForce =
        common::twoDistMatch(pullRotation_, kPullSlack, kPullTaut, SlingAim::kMinForce, SlingAim::kMaxForce);

    const PosedPart& arm = pullingArm(*posture_);
    // A jump of more than 10 degrees is smoothed by a tween, while the force has already changed.
    // In the other case a running tween is cancelled first, or it would overwrite the rotation.
    if (!arm->transitions.isActive(kSlot) && std::abs(arm->rotation - pullRotation_) > kLargestUnsmoothedPull) {
        turnPart(arm, pullRotation_, kSmoothedPullMs);
    } else {
        arm->transitions.cancel(kSlot);
        arm->rotation = pullRotation_;
    }
}

void Launcher::setAngle(double dy) {
    // Dragging up by 50 raises the angle by 50 * 30 / 300 = 5 degrees from prevAngle, within 15 to
    // 45 for the Captain and 25 to 55 for others.
    aim_->curAngle = common::inRange(aim_->prevAngle - dy * kAngleSpan / kDragForAngleSpan, minAngle_, maxAngle_);
    const auto lean = [this](const PosedPart& part, Lean range) {
        part->rotation = common::twoDistMatch(aim_->curAngle, minAngle_, maxAngle_, range.low, range.high);
    };
    lean(posture_->bodyGr, kBodyLean);
    lean(posture_->headGr, kHeadLean);
    lean(posture_->arm(Limb::Right), posture_->type == CharacterType::Girl ? kGirlArmLean : kCaptainArmLean);
}

void Launcher::fire() {
    SlingObject* const slingObject = posture_->slingObject();
    // With nothing to launch, the aim stays open to the next touch.
    if (!slingObject || !sling_.stone_->obj()) return;
    sling_.prepareShot();
    aim_->activateTouch = false;
    isRecoiling_ = true;
    // Read before the recoil changes it, so that reload can swing the body back to the aimed
    // rotation.
    const double bodyRotation = posture_->bodyGr->rotation;
    recoil(posture_->bodyGr, kBodyRecoil);
    // Only this recoil carries the callback, so reload runs once per shot.
    recoil(pullingArm(*posture_), kArmRecoil, armed_.guard([this, bodyRotation] { reload(bodyRotation); }));
    sling_.stone_->launch(*slingObject, *aim_);
}

void Launcher::reload(double bodyRotation) {
    if (sling_.destroying_) return;
    posture_->animIris({.forceY = Gaze::Up});
    posture_->slingObject()->onReload();
    swingThrough(posture_->bodyGr, 0, bodyRotation);
    // Ends at slack, the value onReloaded gives pullRotation_, so the next drag starts from the
    // rotation on screen.
    swingThrough(pullingArm(*posture_), kPullReaching, kPullSlack, armed_.guard([this] { onReloaded(); }));
    call(params_.onLoad, LoadedFrom::Reload);
}

void Launcher::onReloaded() {
    isRecoiling_ = false;
    if (sling_.destroying_) return;
    posture_->slingObject()->restoreAimLine();
    aim_->activateTouch = true;
    // Force goes back to the least, but the angle is kept for the next shot.
    aim_->curForce = SlingAim::kMinForce;
    pullRotation_ = kPullSlack;
    posture_->bodyGr->transitions.cancel(PosedPart::moveTransIndex);
    showHighlight();
    call(params_.onTakeInitPos);
}

void Launcher::stopSlingshot(PostureCallback onComplete) {
    if (!posture_) return;
    disarm();
    slingshotEnd(posture_->parentChar, {.onComplete = std::move(onComplete)});
}

void Launcher::destroySlingshot() {
    if (!posture_) return;
    // Must precede the clearing of posture_, which disarm uses.
    disarm();
    if (SlingObject* slingObject = posture_->slingObject()) slingObject->launcher.reset();
    posture_ = nullptr;
    params_ = {};
}

void Launcher::disarm() {
    armed_.renew();
    aim_->activateTouch = false;
    finger_.reset();
    common::cleanUpDisplaySingleObject(std::exchange(touchArea_, nullptr));
    hideHighlight();
    // Body and forearm tweens are cancelled only between a shot and the end of its reload.
    if (!std::exchange(isRecoiling_, false)) return;
    posture_->bodyGr->transitions.cancel(kSlot);
    pullingArm(*posture_)->transitions.cancel(kSlot);
}

void Launcher::showHighlight() {
    const HighlightParams place{.x = params_.highlightX, .y = params_.highlightY};
    // Each posture gets one highlight, made on first use; the params for its place count only
    // then.
    highlights_.try_emplace(posture_, *posture_->group, place).first->second.show();
}

void Launcher::hideHighlight() {
    if (const auto found = highlights_.find(posture_); found != highlights_.end()) found->second.hide();
}

}  // namespace romp
