/*
 * Switches a native's profile between calm and screaming and keeps his eye glancing on the iris's
 * timer. A launched ball raises irisSpeed to the alarmed value; the glances then count the alarm
 * down, ending first the scream and later the speed. irisSpeed lives in the character, so his
 * postures share it, while the count and the flags belong to this face.
 */
#include "characters/faces/SideNativeFace.h"

#include "characters/Character.h"
#include "characters/faces/glances.h"
#include "characters/rigs/RigArt.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

constexpr IrisRange kCalmRange{-7, 7, 13, -8, 0, 8};
constexpr IrisRange kAlarmedRange{0, 7, 14, -5, 0, 5};
constexpr GlanceTimes kGlanceTimes{800, 1400, 3000, 4000};

constexpr double kAlarmedIrisSpeed = 10;
constexpr int kScreamingGlances = 10;
constexpr int kAlarmedGlances = 17;

}  // namespace

SideNativeFace::SideNativeFace(Character& character, Group& headGr, const SideNativeHeadLayout& layout,
                               const RigArt& art)
    : character_(character),
      neutral_(art.add(headGr, layout.neutral)),
      scream_(art.add(headGr, layout.scream)),
      eye_(headGr, layout.eye, art) {
    eye_.iris().setPosition({kCalmRange.normalX, kCalmRange.normalY});
}

void SideNativeFace::setExpression(Expression expression, const ExprParams&) {
    const bool dizzy = expression == Expression::Dizzy;
    // onBallLaunch sets this flag again after its call, so a scream from elsewhere does not wear
    // off.
    screamsAtStone_ = false;
    eye_.setDizzy(dizzy);
    if (dizzy) {
        stopAnimIris();
        character_.irisSpeed = 1;
    } else if (!isGlancing_) {
        animIris({});
    }
    scream_->isVisible = expression == Expression::Scream;
    neutral_->isVisible = !scream_->isVisible;
}

void SideNativeFace::animIris(const GlanceParams& params) {
    DisplayObject& iris = eye_.iris();
    // Set before any setExpression call below, which would otherwise start a second round of
    // glances from inside this one.
    isGlancing_ = !character_.isNeutralized && !iris.isRemoved();
    if (!isGlancing_) return;
    Runtime& runtime = iris.runtime();
    const double holdMs = glanceHoldMs(kGlanceTimes, params, character_.irisSpeed, runtime.random());
    const bool alarmed = !params.forceY && character_.irisSpeed >= kAlarmedIrisSpeed;
    if (alarmed) countAlarmedGlance();
    // His other posture counts the alarm down while this one is hidden.
    if (screamsAtStone_ && character_.irisSpeed < kAlarmedIrisSpeed) setExpression(Expression::Neutral, {});
    iris.setPosition(glanceTarget(alarmed ? kAlarmedRange : kCalmRange, params.forceY, runtime.random()));
    iris.myTimer = runtime.timers().after(holdMs, [this] { animIris({}); });
}

// Starting from 0, the 10th alarmed glance ends the scream and the 17th sets the speed back to 1,
// so the eye still darts for a while with the mouth shut.
void SideNativeFace::countAlarmedGlance() {
    ++alarmedGlances_;
    if (alarmedGlances_ >= kAlarmedGlances) character_.irisSpeed = 1;
    if (alarmedGlances_ == kScreamingGlances) setExpression(Expression::Neutral, {});
}

void SideNativeFace::stopAnimIris() {
    isGlancing_ = false;
    eye_.iris().myTimer.cancel();
}

void SideNativeFace::onBallLaunch(const Ref<DisplayObject>&) {
    if (character_.isNeutralized) return;
    character_.irisSpeed = kAlarmedIrisSpeed;
    // Must precede setExpression, which may start a glance at once and count it.
    alarmedGlances_ = 0;
    setExpression(Expression::Scream, {});
    screamsAtStone_ = true;
}

}  // namespace romp
