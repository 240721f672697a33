/*
 * Keeps the slingshot hanging as a static body until drop() sets it free and flings it to the
 * right. From then on two sources work together: collisions record the landing and the hit on the
 * dufus, while a timer moves the shadow and decides when it has lain long enough. collect() then
 * takes it out of the physics and sends it to the inventory.
 */
#include "levels/digging/stations/HangingSlingshot.h"

#include "characters/actions/mishaps.h"
#include "game/kit/LevelKit.h"
#include "levelkits/walking/invisibles.h"
#include "levels/digging/layout.h"
#include "toolkit/common.h"

namespace romp::digging {
namespace {

constexpr double kLandingY = kGroundY + 20;
constexpr Point kFling{5.5, 0};
constexpr Point kFlungAt{0, -40};
constexpr Point kBounceOffHead{-0.2, -0.2};

constexpr double kWatchMs = 30;
constexpr int kMostFallingTicks = 56;
constexpr int kLyingTicks = 20;

}  // namespace

HangingSlingshot::HangingSlingshot(Beach& beach, Point at)
    : beach_(beach),
      ground_(
          addBarrier(*beach.backGroup, {kRopeX, kLandingY}, {4 * beach.screen.screenW, 100}, filters::kWithSlingshot)),
      group_(beach.charLayer.addGroup(at)),
      shadow_({.shadow = beach.props.createShadow(beach.charLayer, {0.8, 0.5}),
               .obj = group_.ref(),
               .groundY = kLandingY,
               .offY = -15}) {
    group_->myName = "slingshotItem";
    beach.props.picture(*group_, "slingshot");
    tautBand_ = beach.props.picture(*group_, "slingshot_rope", {4, -173});
    slackBand_ = beach.props.picture(*group_, "slingshot_rope2", {56, -16});
    slackBand_->isVisible = false;
    common::addPhBody({.obj = group_.ref(),
                       .bodyShape = Vertices{10.5, 101.5, -62.5, -93.5, 64.5, -102.5},
                       .isStatic = true,
                       .filter = filters::kSlingshot,
                       .density = 1,
                       .bounce = 0.4,
                       .linDamp = 1,
                       .angDamp = 2,
                       .fixRot = false});
    beach.crew.placeInFrontOfDufus(*group_);
    placeBehind(*shadow_.graphic(), *group_);
}

void HangingSlingshot::drop(Callback onCollected) {
    onCollected_ = std::move(onCollected);
    // This must come before the force, because a static body does not respond to forces.
    group_->body()->setType(BodyType::Dynamic);
    group_->body()->applyForce(kFling, group_->position() + kFlungAt);
    tautBand_->isVisible = false;
    slackBand_->isVisible = true;
    beach_.crew.bodySensor(false);
    group_->onCollision([this](const CollisionEvent& event) {
        // Once it has landed, later collisions are ignored. That keeps the assignment in
        // onCollision() from resetting hasLanded_, and means the dufus can no longer be hit.
        if (event.isBegan() && !hasLanded_) onCollision(*event.other);
    });
    watch_ = beach_.runtime.timers().every(kWatchMs, [this] { watchFall(); });
}

void HangingSlingshot::onCollision(DisplayObject& other) {
    hasLanded_ = &other == ground_.get();
    // The flag is touched only when the other object is the dufus, so other collisions do not use
    // up the single hit.
    if (!beach_.crew.isDufus(other) || std::exchange(hasHitDufus_, true)) return;
    hitOnHeadDufus(beach_.crew.dufus.character, {.type = 2, .hitBy = HitBy::Sling});
    group_->body()->applyLinearImpulse(kBounceOffHead, group_->position() - Point{0.2 * common::ws(*group_), 0});
}

// At 30 ms a tick, a fall without a landing is cut off at tick 56, after 1680 ms. Twenty more
// ticks of lying add 600 ms, so it is collected after about 2.3 seconds at the latest.
void HangingSlingshot::watchFall() {
    shadow_.updateShadow();
    if (isLying_) {
        if (++lyingTicks_ == kLyingTicks) collect();
        return;
    }
    // The tick that finds it landed, or the last that waits for it, is where the count of its lying starts.
    isLying_ = hasLanded_ || ++fallingTicks_ == kMostFallingTicks;
}

void HangingSlingshot::collect() {
    watch_.cancel();
    // The body goes before the flight starts, so that physics and flight do not both move the
    // group.
    common::removeAndClearPhBody(*group_);
    ground_->removeSelf();
    shadow_.hideShadow();
    flight_ = beach_.level.kit.collect(
        {.obj = group_.ref(), .invName = "slingshot", .invRot = 0, .onComplete = onCollected_});
}

}  // namespace romp::digging
