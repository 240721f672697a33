/*
 * Takes a coconut from hanging to lying in the inventory. fall() starts a timer that polls the
 * physics body until it rests or has fallen for too long; then collect() stops the timer and
 * starts the flight, whose end sets Collected and runs the callback given to fall().
 */
#include "levels/digging/stations/Coconut.h"

#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr Point kMarkOffset{-10, 0};
constexpr Point kBounceOffHead{0.2, 0};

constexpr double kWatchMs = 15;
constexpr double kNearGround = 20;
constexpr double kRestSpeed = 2;
constexpr int kMostSlidingTicks = 40;
/// One that has lodged somewhere above the ground is collected all the same.
constexpr int kMostFallingTicks = 300;

}  // namespace

Coconut::Coconut(Beach& beach, Point at, double rotation, double groundY)
    : beach_(beach),
      groundY_(groundY),
      group_(beach.backGroup->addGroup(at)),
      picture_(beach.props.picture(*group_, "coconut")),
      shadow_({.shadow = beach.props.createShadow(*beach.backGroup, {0.55, 0.8}),
               .obj = group_.ref(),
               .groundY = groundY}) {
    group_->myName = kName;
    size_ = {common::ws(picture_), common::hs(picture_)};
    // Needs size_, which is measured before the group is scaled, since bodyRadius() applies
    // kNormalScale itself: a picture 100 wide gives a radius of 40 and a shadow size of 80.
    shadow_.sizeForShadow = 2 * bodyRadius();
    enter(State::Hanging);
    group_->scale(kNormalScale);
    group_->rotation = rotation;
}

// The picture's name follows the state, and is empty while falling, while flying and in the rock.
void Coconut::enter(State state) {
    state_ = state;
    picture_->myName = state == State::Hanging ? "hangingCoconut" : state == State::Collected ? "coconutItem" : "";
}

void Coconut::markWith(std::string symbol) {
    symbol_ = std::move(symbol);
    beach_.props.picture(*group_, symbol_ + "_c", kMarkOffset);
}

void Coconut::fall(Callback onCollected) {
    enter(State::Falling);
    onCollected_ = std::move(onCollected);
    beach_.crew.placeBehindDufus(*group_);
    watch_ = beach_.runtime.timers().every(kWatchMs, [this] { watchFall(); });
}

bool Coconut::bounceOffDufus() {
    // The flag is set only while falling, so a touch in another state does not use up the one
    // bounce.
    if (state_ != State::Falling || std::exchange(hitDufus_, true)) return false;
    const Point offCentre = Point{size_.width, size_.height} * (-0.2 * kNormalScale);
    group_->body()->applyLinearImpulse(kBounceOffHead, group_->position() + offCentre);
    return true;
}

void Coconut::watchFall() {
    shadow_.updateShadow();
    const bool isNearGround = groundY_ - (group_->y + bodyRadius()) < kNearGround;
    // Sliding ticks count only near the ground and at a speed of 2 or more; the 41st ends the
    // wait, after about 615 ms of rolling.
    const bool hasSettled = isNearGround && (std::abs(group_->body()->linearVelocity().x) < kRestSpeed ||
                                             ++slidingTicks_ > kMostSlidingTicks);
    // Ticks that have not settled count towards the limit, so the 301st, after about 4.5 seconds,
    // collects it wherever it is.
    if (hasSettled || ++fallingTicks_ > kMostFallingTicks) collect();
}

void Coconut::collect() {
    enter(State::Flying);
    watch_.cancel();
    shadow_.hideShadow();
    flight_ = beach_.level.kit.collect(
        {.obj = group_.ref(), .invName = std::string(kName), .invRot = 20, .onComplete = [this] {
             enter(State::Collected);
             // A larger grip, for when the captain holds it out.
             addHitArea(*group_, {}, {4 * kNormalScale * size_.width, 3 * kNormalScale * size_.height});
             call(onCollected_);
         }});
}

}  // namespace romp::digging
