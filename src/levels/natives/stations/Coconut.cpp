/*
 * Makes one coconut with its shadow and the settings of its physical body, and remembers where it
 * hangs so that reset can put it back. fall gives it another name and starts a repeating timer,
 * which keeps the shadow in step. Once the coconut has faded, the timer gives back the first name,
 * hides the shadow and cancels itself.
 */
#include "levels/natives/stations/Coconut.h"

#include "levels/natives/layout.h"
#include "toolkit/common.h"

namespace romp::natives {
namespace {

constexpr double kScale = 0.9;
constexpr double kRadiusRatio = 0.55;
constexpr Point kShadowScale{0.55, 0.8};
constexpr double kShadowOffY = -12;
constexpr double kTrackMs = 15;
constexpr double kFadedAlpha = 0.05;

}  // namespace

Coconut::Coconut(Jungle& jungle, Group& layer, Point at, double rotation)
    : jungle_(jungle),
      home_(at),
      homeRotation_(rotation),
      shadow_({.shadow = jungle.sandShadow(layer, kShadowScale), .groundY = kGroundY, .offY = kShadowOffY}) {
    obj_ = jungle.plantsSheet.createSingleObj(layer, "coconut", at);
    obj_->myName = kName;
    obj_->scale(kScale);
    obj_->rotation = rotation;
    // Only filled in here; nothing in the constructor makes the coconut move.
    body_ = {.radius = kRadiusRatio * common::ws(obj_.ref()),
             .density = 2,
             .friction = 0.8,
             .bounce = 0.3,
             .filter = filters::kCoconut};
    shadow_.setShadowObj(obj_.ref());
}

void Coconut::reset() {
    obj_->myName = kName;
    obj_->setPosition(home_);
    obj_->rotation = homeRotation_;
    obj_->alpha = 1;
}

void Coconut::fall() {
    obj_->myName = kFallenName;
    tracking_ = jungle_.runtime.timers().every(kTrackMs, [this] { track(); });
}

void Coconut::track() {
    shadow_.updateShadow();
    // An alpha under 0.05 counts as gone, so the fade need not reach exactly zero.
    if (obj_->alpha < kFadedAlpha) forget();
}

void Coconut::forget() {
    obj_->myName = kName;
    shadow_.hideShadow();
    tracking_.cancel();
}

}  // namespace romp::natives
