/*
 * Holds the barrel still as a static body until knockOff() makes it dynamic, pushes it and lowers
 * its ground. From then on a timer runs watchFlight(), which moves the shadow, plays the thud once
 * and feeds samples to RestWatch. When that reports rest, the timer stops and the body turns
 * static again.
 */
#include "levels/digging/stations/Barrel.h"

#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr double kStandingY = kGroundY + 80;
/// It lands lower than it stood, in front of the dufus's way.
constexpr double kLandingY = kStandingY + 50;
constexpr double kHitMargin = 130;
constexpr Point kKnock{-100, -140};
constexpr Point kKnockedAt{0, -40};

constexpr double kWatchMs = 15;
constexpr double kNearGround = 150;
constexpr int kTicksBetweenThudChecks = 4;
constexpr int kTicksBetweenSamples = 10;
constexpr int kSamplesAtRest = 5;
constexpr double kRestTolerance = 2;

}  // namespace

// The shadow takes its size from picture_ and follows group_, so both must be declared before it.
Barrel::Barrel(Beach& beach, double x, Callback onTouch)
    : beach_(beach),
      ground_(addBarrier(*beach.backGroup, {x, kStandingY}, {4 * beach.screen.screenW, 100}, filters::kWithBarrel)),
      group_(beach.charLayer.addGroup({x, 0})),
      picture_(beach.props.picture(*group_, "barrel")),
      shadow_({.shadow = beach.props.createShadow(beach.charLayer),
               .obj = group_.ref(),
               .groundY = kStandingY,
               .offX = -10,
               .sizeForShadow = common::ws(picture_)}) {
    group_->y = kStandingY - common::hs(picture_) / 2 - 2;
    common::addPhBody({.obj = group_.ref(),
                       .isStatic = true,
                       .filter = filters::kBarrel,
                       .density = 1,
                       .friction = 1,
                       .bounce = 0.2,
                       .linDamp = 1,
                       .angDamp = 2,
                       .fixRot = false});
    beach.crew.placeInFrontOfDufus(*group_);
    beach.crew.placeBehindDufus(*shadow_.graphic());
    shadow_.graphic()->alpha = 1;

    hitArea_ = addHitArea(*group_, {}, {common::ws(picture_) + kHitMargin, common::hs(picture_) + kHitMargin});
    hitArea_->onTouch([onTouch](const TouchEvent&) {
        onTouch();
        // Leaves the touch to what lies below, so that it can still become a swipe.
        return false;
    });
}

double Barrel::bottomY() const {
    return group_->y + common::hs(picture_) / 2;
}

void Barrel::knockOff() {
    // A second touch must not knock it again.
    hitArea_->removeSelf();
    group_->body()->setType(BodyType::Dynamic);
    // The push goes up and to the left at a point 40 above the centre, so the barrel also turns.
    group_->body()->applyForce(kKnock, group_->position() + kKnockedAt);
    ground_->y = kLandingY;
    shadow_.setShadowGroundY(kLandingY);
    watch_ = beach_.runtime.timers().every(kWatchMs, [this] { watchFlight(); });
}

void Barrel::watchFlight() {
    ++ticks_;
    // The shadow must follow on every tick, so it is updated before anything can return. The thud
    // is checked every 4 * 15 = 60 ms and rest every 150 ms, both only within 150 of the ground.
    if (shadow_.updateShadow() >= kNearGround) return;
    if (ticks_ % kTicksBetweenThudChecks == 0 && !std::exchange(hasLanded_, true))
        beach_.sounds.playSound("barrel_lands");
    if (ticks_ % kTicksBetweenSamples != 0) return;

    if (rest_.isAtRest(group_->position())) {
        watch_.cancel();
        group_->body()->setType(BodyType::Static);
    }
}

bool RestWatch::isAtRest(Point sample) {
    // Both axes take the sample before either answer is used; a short-circuit would leave y
    // without it.
    const bool restsInX = x_.isAtRest(sample.x);
    const bool restsInY = y_.isAtRest(sample.y);
    if (restsInX && restsInY) return true;
    if (restsInX) x_.restart();
    if (restsInY) y_.restart();
    return false;
}

bool RestWatch::Axis::isAtRest(double value) {
    if (samples_ >= kSamplesAtRest) return true;
    // The first sample counts as 1, with nothing to compare. The values 10, 11, 12, 12, 13 make
    // five, while 10, 11, 20 start again at 1.
    samples_ = samples_ > 0 && std::abs(value - last_) <= kRestTolerance ? samples_ + 1 : 1;
    last_ = value;
    return false;
}

}  // namespace romp::digging
