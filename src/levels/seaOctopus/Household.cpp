/*
 * Carries a thrown bucket or barrel from the dufus's hands to the octopus or into the water.
 * Firing only starts the throw through the callback; launch comes later, at the release frame, and
 * gives the item its body, its collision listener and a repeating check for sinking. A hit that
 * counts goes to the bomb handler at once and to the launch's callback a moment later. The flight
 * check and that delayed call share the item's one timer, which reset cancels before it puts
 * everything back for the next fight.
 */
#include "levels/seaOctopus/Household.h"

#include "levelkits/sea/thrown.h"
#include "levels/seaOctopus/OctopusContext.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/physics/Body.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"

namespace romp::seaOctopus {
namespace {

constexpr double kHiddenY = -500;
constexpr double kRadius = 40;
constexpr double kFlightGravity = 0.6;
// Thrown, it swells a little, as if it came nearer.
constexpr double kBucketLaunchScale = 1.3;
constexpr double kBarrelLaunchScale = 1.2;
constexpr double kSwellMs = 200;
constexpr int kScaleSlot = 2;
// The octopus's hit circle reaches this far either way; a throw counts while it is within reach as a bomb's hit does.
constexpr double kHitCircleRadius = 150;

}  // namespace

// The bounds are exclusive: 1100 ahead gives {170, 2}, 940 and 830 give {170, 10}, and exactly 700
// already gives {130, 16}.
Point throwPush(double octopusAhead) {
    if (octopusAhead > 1000) return {170, 2};
    if (octopusAhead > 700) return {170, 10};
    return {130, 16};
}

// Members are initialised in the order of their declaration, so type_ has to stay declared before
// root_, and root_ before restScale_, which reads the scale the new object came with.
Household::Household(OctopusContext& context, Group& layer, BombHandler& handler, std::string type, double x,
                     std::function<void(Household&)> thrower)
    : context_(context),
      layer_(layer),
      handler_(handler),
      type_(std::move(type)),
      thrower_(std::move(thrower)),
      root_(context.throwSheet.createSingleObj(layer, type_, {x, kHiddenY})),
      restScale_(root_->xScale),
      rest_{x, kHiddenY} {
    root_->alpha = 0;
}

void Household::fire(Ship&) {
    common::cancelAllTrans(root_.ref());
    if (thrower_) thrower_(*this);
}

// Goes by the body, not by state(). Octopus::moveUp adds these to the collected ones to tell
// whether enough are left to beat it.
bool Household::inTheAir() const {
    const Body* body = root_->body();
    return body && body->isActive();
}

void Household::launch(Point from, DisplayObject& after, double octopusAhead, DisplayObject& target,
                       std::function<void(Household&, Point)> hit) {
    DisplayObject& item = *root_;
    common::cancelAllTrans(root_.ref());
    common::reorderGroup(
        {.group = layer_, .objToInsert = root_.ref(), .type = common::Reorder::Aft, .objReference = after});
    item.setPosition(from);
    item.alpha = 1;
    // Held as a bare pointer until reset, so the target must outlive the flight.
    target_ = &target;
    hit_ = std::move(hit);
    // A sensor reports contacts but isn't pushed by them, so the bounce has to be made by hand in
    // onCollision.
    Body* body = common::addPhBody({.obj = root_.ref(),
                                    .bodyRadius = kRadius,
                                    .isStatic = false,
                                    .isSensor = true,
                                    .filter = context_.sea.filters.bombsWithRocks,
                                    .density = 0.4,
                                    .linDamp = 0.5,
                                    .fixRot = false});
    if (!body) return;
    body->setActive(true);
    body->setGravityScale(kFlightGravity);
    // The push acts 2 up and to the left of the centre and rotation is left free, so the item
    // spins as it flies.
    body->applyLinearImpulse(throwPush(octopusAhead), Point{from.x - 2, from.y - 2});
    // Reckoned from the resting scale, so repeated throws don't add up: at rest 0.5, a bucket
    // swells to 0.65 and a barrel to 0.6.
    const double swell = restScale_ * (type_ == "bucket" ? kBucketLaunchScale : kBarrelLaunchScale);
    common::scaleObj({.obj = root_.ref(), .sc = swell, .dur = kSwellMs, .transIndex = kScaleSlot});
    item.onCollision([this](const CollisionEvent& event) { onCollision(event); });
    item.myTimer = context_.level.runtime.timers().every(thrown::kWatchMs, [this] { checkFlight(); });
}

void Household::onCollision(const CollisionEvent& event) {
    if (state() != SeaState::Launched || event.other.get() != target_) return;
    // Measured to the left edge of the hit circle, not its centre: a target centred at 900 is
    // tested at 750.
    if (!thrown::inReach(context_.sea, target_->localToContent().x - kHitCircleRadius, inLayer().y)) return;
    handler_.onHitObject(*this);
    const Point struck = inLayer();
    // It bounces back off the octopus in front of it, from the tick of the hit on.
    common::reorderGroup({.group = target_->parent(),
                          .objToInsert = root_.ref(),
                          .type = common::Reorder::Aft,
                          .objReference = *target_});
    Random& random = context_.sea.random;
    if (Body* body = root_->body()) {
        body->setGravityScale(thrown::kHitGravity);
        body->applyLinearImpulse({-1.0 * random.between(80, 100), -1.0 * random.between(80, 100)});
    }
    // The callback leads to Octopus::moveDown, which changes the type of the octopus's body, so it
    // waits until the physics step of this collision is over. This timer takes the place of the
    // flight check, which is therefore started anew.
    root_->myTimer = context_.level.runtime.timers().after(1, [this, struck] {
        root_->myTimer = context_.level.runtime.timers().every(thrown::kWatchMs, [this] { checkFlight(); });
        if (hit_) hit_(*this, struck);
    });
}

Point Household::inLayer() const {
    return layer_.contentToLocal(root_->localToContent());
}

void Household::checkFlight() {
    // In the object layer's own coordinates, which the sea's lift at a jump's top does not change.
    if (thrown::hasSunk(context_.sea, inLayer().y)) thrown::putAway(*root_);
}

void Household::reset() {
    DisplayObject& item = *root_;
    common::cancelAllTrans(root_.ref());
    item.myTimer.cancel();
    if (state() == SeaState::Untouched) return;
    item.hasCL = false;
    if (item.body()) common::removeAndClearPhBody(root_.ref());
    // After a hit it is in the target's group, while rest_ counts in the layer's coordinates, so
    // it goes back before it is placed.
    if (item.parent() != &layer_) common::reorderGroup({.group = layer_, .objToInsert = root_.ref(), .skipXY = true});
    item.setPosition(rest_);
    item.rotation = 0;
    item.xScale = item.yScale = restScale_;
    item.alpha = 0;
    target_ = nullptr;
    hit_ = nullptr;
    handler_.removeHousehold(*this);
}

}  // namespace romp::seaOctopus
