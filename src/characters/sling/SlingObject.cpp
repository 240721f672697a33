/*
 * Draws the slingshot from the launcher's aim: `show` moves the pouch mark to the pulling arm and
 * fades the fork in, and `update` then redraws bands, stone and aim line when something has moved.
 * Small marks on the fork and the pulling arm serve as anchor points, converted to the coordinates
 * of the body, which holds the lines. The lines are made at the first redraw and dropped by
 * `hide`. Aim and sounds are held weakly and locked for each use.
 */
#include "characters/sling/SlingObject.h"

#include "characters/Characters.h"
#include "platform/display/Shapes.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;
constexpr Color kBlack = Color::grey(0);

constexpr double kForkScale = 0.8;
constexpr Point kFrontTip{57, -80};
constexpr Point kBackTip{-40, -90};
constexpr double kMarkRadius = 5;
constexpr double kBandWidth = 12;
constexpr double kPouchInHandY = 25;
constexpr double kPouchOnForearmY = 157;

constexpr Size kAimLineSize{300, 7};
constexpr int kAimLineSteps = 12;
constexpr double kAimLineMinLength = 180;
constexpr double kAimLineMaxLength = 450;
constexpr double kAimLineLift = 8;

constexpr int kSoundCheckTicks = 5;
constexpr double kAudibleStretch = 0.1;
constexpr std::string_view kStretchSound = "sling_stretch";

const AimLineLook& aimLineLook(const Posture& posture) {
    return posture.parentChar.cast.setting().aimLine;
}

Ref<DisplayObject> addMark(Group& parent, Point at, double radius) {
    const auto mark = parent.add<Circle>(at.x, at.y, radius);
    mark->fill = kBlack;
    return mark;
}

Ref<Rectangle> addBand(Group& parent) {
    const auto band = parent.add<Rectangle>(0, 0, 0, kBandWidth);
    band->anchorX = 0;
    band->fill = kBlack;
    return band;
}

// The band starts at `from` and turns about that end: from (0, 0) to (30, 40) it becomes 50 wide
// and turns by about 53 degrees.
void stretchBand(Rectangle& band, Point from, Point to) {
    band.setPosition(from);
    band.size.width = distance(from, to);
    band.rotation = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

}  // namespace

SlingObject::SlingObject(Posture& posture, Ref<Group> handRight, Point at)
    : posture_(posture), handRight_(std::move(handRight)), fork_(handRight_->addGroup(at)) {
    const CommonGraphics& graphics = posture.parentChar.cast.commonGraphics();
    fork_->scale(kForkScale);
    fork_->rotation = 90;
    graphics.getCommonGraphic(*fork_, "sling")->scale(-1, 1);
    // The fork's scale also shrinks its children, so the radius is divided by it: 5 / 0.8 = 6.25,
    // drawn as 5. `ballMark_` keeps the plain radius because `attachPouch` moves it out of the
    // fork.
    markF_ = addMark(*fork_, kFrontTip, kMarkRadius / kForkScale);
    markB_ = addMark(*fork_, kBackTip, kMarkRadius / kForkScale);
    ballMark_ = addMark(*fork_, {}, kMarkRadius);
    rock_ = graphics.createSlingRock(*handRight_);
    setMarksVisible(false);
}

/// The pulling hand is built after this one, so the pouch goes into it only when the sling is shown.
void SlingObject::attachPouch() {
    Arm& pulling = posture_.arm(Limb::Left);
    if (pulling.handGr) {
        pulling.handGr->insert(1, ballMark_);
        ballMark_->y = kPouchInHandY;
    } else {
        pulling.botGr->insert(ballMark_);
        ballMark_->y = kPouchOnForearmY;
    }
}

void SlingObject::show() {
    attachPouch();
    shown_ = true;
    fork_->alpha = 0;
    common::gradualAlpha(
        {.obj = *fork_, .v1 = 1, .dur = 200, .transIndex = kAlphaSlot, .func = [this] { setMarksVisible(true); }});
}

void SlingObject::hide() {
    shown_ = false;
    if (const auto sounds = stoneSounds.lock(); sounds && sounds->isSoundPlaying(kStretchSound)) {
        sounds->stopSound(kStretchSound);
    }
    // The marks go at once, but the hand's group must stay visible until the fork has faded.
    common::gradualAlpha({.obj = *fork_, .v1 = 0, .dur = 150, .transIndex = kAlphaSlot, .func = [this] {
                              handRight_->isVisible = false;
                          }});
    setMarksVisible(false);
    // The pointers are nulled as the lines go, so `restoreAimLine` finds nothing to fade and the
    // next `redraw` makes new ones.
    common::cleanUpDisplaySingleObject(std::exchange(aimLine_, nullptr));
    common::cleanUpDisplaySingleObject(std::exchange(frontBand_, nullptr));
    common::cleanUpDisplaySingleObject(std::exchange(backBand_, nullptr));
    prevBandLength_.reset();
}

Point SlingObject::onLaunch(const Group& stoneParent) {
    if (const auto sounds = stoneSounds.lock()) sounds->playSound("sling_release");
    rock_->isVisible = false;
    // The jump of the released bands must not be heard as a stretch; with no earlier length, the
    // next redraw only records one.
    prevBandLength_.reset();
    if (aimLine_) common::gradualAlpha({.obj = aimLine_, .v1 = 0, .dur = 80, .transIndex = kAlphaSlot});
    return common::XYLocalToGroup(rock_, stoneParent);
}

void SlingObject::onReload() {
    prevBandLength_.reset();
    // On a hidden sling the stone stays unseen.
    rock_->isVisible = shown_;
}

void SlingObject::restoreAimLine() {
    if (!aimLine_) return;
    common::gradualAlpha(
        {.obj = aimLine_, .v1 = aimLineLook(posture_).normalAlpha, .dur = 100, .del = 2, .transIndex = kAlphaSlot});
}

void SlingObject::update(int frameCount) {
    const auto aim = launcher.lock();
    if (!aim || handRight_->isRemoved()) return;
    // After a quick pull the forearm turns on for a few ticks once the force has settled; the bands follow it there,
    // or their ends would stay where the hand was.
    const double pull = posture_.arm(Limb::Left).botGr->rotation;
    // The exchange stands outside the condition below, so that the stored rotation is refreshed
    // whether or not anything is drawn.
    const bool armMoved = std::exchange(prevPull_, pull) != pull;
    const bool aimChanged = aim->prevForce != aim->curForce || aim->prevAngle != aim->curAngle;
    if (shown_ && (aimChanged || armMoved || !aim->activateTouch)) {
        redraw(*aim, frameCount);
    } else {
        stretchSound(false);
    }
    aim->prevForce = aim->curForce;
    aim->prevAngle = aim->curAngle;
}

void SlingObject::redraw(const SlingAim& aim, int frameCount) {
    if (!aimLine_) makeLines();
    const Ref<Group>& body = posture_.bodyGr.obj;
    const bool isGirl = posture_.type == CharacterType::Girl;
    const Point pouch = common::XYLocalToGroup(ballMark_, body);
    const Point frontTip = common::XYLocalToGroup(markF_, body);
    stretchBand(*backBand_, common::XYLocalToGroup(markB_, body), pouch);
    stretchBand(*frontBand_, frontTip, pouch);

    aimLine_->setPosition({pouch.x, pouch.y - kAimLineLift});
    // The line is a child of the body, so subtracting the body's rotation cancels its lean: at an
    // aim of 40 and a lean of 5 the captain's line gets -45, which makes -40 outside the body.
    aimLine_->rotation = -aim.curAngle - body->rotation + (isGirl ? 3 : 0);
    const double length = common::twoDistMatch(aim.curForce, SlingAim::kMinForce, SlingAim::kMaxForce,
                                               kAimLineMinLength, kAimLineMaxLength);
    // The dashes are laid out over a width of 300, so the least force scales them to 180 / 300 =
    // 0.6 and the greatest to 450 / 300 = 1.5.
    aimLine_->xScale = length / kAimLineSize.width;

    const double bandLength = frontBand_->size.width;
    const double share = isGirl ? 0.9 : common::twoDistMatch(bandLength, 110, 272, 0.8, 0.9);
    // With a share of 0.9, the tip at x 0 and the pouch at x 100, the stone lies at x 90, just
    // short of the pouch.
    rock_->setPosition(frontTip + (pouch - frontTip) * share);
    orderLines();

    // Checked on every fifth frame, but against the length at the last redraw, so the threshold is
    // a change per redraw and not per five ticks.
    if (prevBandLength_ && frameCount % kSoundCheckTicks == 0) {
        stretchSound(std::abs(*prevBandLength_ - bandLength) > kAudibleStretch);
    }
    prevBandLength_ = bandLength;
}

void SlingObject::makeLines() {
    backBand_ = addBand(*posture_.bodyGr.obj);
    frontBand_ = addBand(*posture_.bodyGr.obj);
    const AimLineLook look = aimLineLook(posture_);
    aimLine_ = posture_.bodyGr->addGroup();
    aimLine_->myName = "aimLine";
    aimLine_->alpha = look.normalAlpha;
    const double step = kAimLineSize.width / kAimLineSteps;
    // Every second step is left empty: a step is 300 / 12 = 25, so six dashes of 25 start at 0, 50
    // and so on up to 250.
    for (int i = 0; i < kAimLineSteps; i += 2) {
        const auto dash = aimLine_->add<Rectangle>(i * step, 0, step, kAimLineSize.height);
        dash->setAnchor(0, 0);
        dash->fill = look.color;
    }
}

/// The captain's fist goes between the bands; the girl's closes over both.
void SlingObject::orderLines() {
    const auto place = [this](const ObjRef& object, common::Reorder type, const ObjRef& reference) {
        common::reorderGroup({.group = posture_.bodyGr.obj,
                              .objToInsert = object,
                              .type = type,
                              .objReference = reference,
                              .skipXY = true});
    };
    const Ref<Group>& pullingArm = posture_.arm(Limb::Left).obj;
    // Pieces are placed relative to ones already in place, so the order of these calls matters.
    // From back to front the girl gets back band, aim line, stone, front band, arm; the captain
    // gets back band, aim line, arm, stone, front band.
    place(backBand_, common::Reorder::Bef, pullingArm);
    place(aimLine_, common::Reorder::Aft, backBand_);
    place(frontBand_, posture_.type == CharacterType::Girl ? common::Reorder::Bef : common::Reorder::Aft, pullingArm);
    place(rock_, common::Reorder::Bef, frontBand_);
}

/// The creak only fades while the bands hold still, so that it goes on where it was.
void SlingObject::stretchSound(bool stretching) {
    const auto sounds = stoneSounds.lock();
    if (!sounds) return;
    // Once started, the loop is only turned up or down here; `hide` stops it.
    if (sounds->isSoundPlaying(kStretchSound)) {
        sounds->setVolume(kStretchSound, stretching ? 1 : 0, stretching ? 50 : 100);
    } else if (stretching) {
        sounds->playSound(kStretchSound, {.loops = PlayParams::kForever});
    }
}

void SlingObject::setMarksVisible(bool visible) {
    for (const auto& piece : {markF_, markB_, ballMark_, rock_}) {
        piece->isVisible = visible;
    }
}

}  // namespace romp
