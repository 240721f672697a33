/*
 * Takes a bomb from its waiting place through pick-up, flight or drop, and back at reset. The
 * handler writes the bomb's state, while the code here reads it to tell a first strike from later
 * ones. Each way of launching cancels running transitions, restores the alpha, puts the bomb into
 * the group it needs and gives it a moving body. A timer in myTimer then watches the flight until
 * the bomb sinks or, at the structure, comes to rest or leaves the screen.
 */
#include "levelkits/sea/Bomb.h"

#include <cmath>

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/effects.h"
#include "levelkits/sea/thrown.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "toolkit/Screen.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

constexpr double kRadius = 40;
constexpr double kHighAboveSea = 550;
constexpr double kMiddleAboveSea = 420;
constexpr double kLowAboveSea = 180;

constexpr double kPickUpFadeMs = 150;
constexpr double kHiddenAboveScreen = 500;

constexpr double kFlightGravity = 0.4;
constexpr Point kFlightPush{170, 0};

// Knocked off the ship, a bomb pops up from behind the hull, then falls over the side with a small splash.
constexpr double kDropFromHullY = 80;
constexpr double kDropGravity = 5;
constexpr double kOverTheSideY = -10;
constexpr double kSplashAboveSea = 100;

constexpr double kStructureRadius = 25;
constexpr Point kStructurePush{60, 0};
constexpr double kStructureHitGravity = 8;
constexpr double kRestSpeed = 30;
constexpr double kOffScreen = 60;
constexpr double kTooHigh = -150;
constexpr double kFallSpeed = 500;
constexpr double kStructureFadeMs = 200;

// A row's own y wins, and offY is then ignored. Otherwise, with the sea bottom at 900, a BombM
// with offY 20 floats at 900 - 420 + 20 = 500. Any type but BombH and BombM gets the low height.
double heightOf(const SeaContext& sea, const CourseRow& row) {
    if (row.y) return *row.y;
    const double above = row.type == CourseType::BombH   ? kHighAboveSea
                         : row.type == CourseType::BombM ? kMiddleAboveSea
                                                         : kLowAboveSea;
    return sea.seaBottomY - above + row.offY.value_or(0);
}

}  // namespace

Bomb::Bomb(SeaContext& sea, const CourseRow& row, double x, Group& layer, BombHandler& handler)
    : SeaObject(sea, row, x), layer_(layer), handler_(handler) {
    const auto group = layer.addGroup();
    group->myName = "bomb";
    sea.graphics.getCommonGraphic(*group, "bomb");
    w_ = group->width() * group->xScale;
    show(group, heightOf(sea, row));
    giveWaitingBody();
}

void Bomb::giveWaitingBody() {
    if (Body* body = addSeaBody(true)) body->setActive(true);
}

void Bomb::collect() {
    // The handler marks the bomb as collected at once, so it counts as held, and can be fired,
    // while the picture is still fading.
    handler_.addBomb(*this, true);
    common::gradualAlpha({.obj = root_.ref(), .v1 = 0, .dur = kPickUpFadeMs, .transIndex = 1, .func = [this] {
                              root_->y = sea_.screen.topEdge - kHiddenAboveScreen;
                          }});
}

void Bomb::fire(Point launch, DisplayObject* above) {
    DisplayObject& bomb = *root_;
    // A bomb fired within 150 ms of its pick-up is still fading. Left running, that fade would end
    // by lifting the bomb above the screen in mid-flight.
    common::cancelAllTrans(root_.ref());
    bomb.alpha = 1;
    sea_.sounds.playSound("bomb_shoot");
    if (bomb.parent() != &layer_) {
        common::reorderGroup(
            {.group = layer_, .objToInsert = root_.ref(), .type = common::Reorder::Aft, .objReference = above});
    }
    bomb.setPosition(launch);
    Body* body = addSeaBody(false);
    if (!body) return;
    body->setActive(true);
    body->setGravityScale(kFlightGravity);
    // The push acts one unit up and left of the launch point, off the bomb's centre, so it also
    // sets the bomb spinning.
    body->applyLinearImpulse(kFlightPush, Point{launch.x - 1, launch.y - 1});
    bomb.onCollision([this](const CollisionEvent& event) { onCollision(event); });
    startFlightMonitor();
}

// A sensor in both uses: contacts are reported, but nothing is pushed aside. The filter decides
// what it meets, the ship while it waits and the rocks once it moves.
Body* Bomb::addSeaBody(bool waiting) {
    return common::addPhBody({.obj = root_.ref(),
                              .bodyRadius = kRadius,
                              .isStatic = waiting,
                              .isSensor = true,
                              .filter = waiting ? sea_.filters.bombsWithShip : sea_.filters.bombsWithRocks,
                              .density = 0.4,
                              .friction = 0.3,
                              .linDamp = 0.5});
}

void Bomb::fireIntoStructure(Point launch) {
    // The structure's group must be set before this call, as it is used without a test.
    Group& structure = *handler_.structure.group;
    DisplayObject& bomb = *root_;
    common::cancelAllTrans(root_.ref());
    bomb.alpha = 1;
    sea_.sounds.playSound("bomb_shoot");
    common::reorderGroup({.group = structure, .objToInsert = root_.ref(), .skipXY = true});
    // The body works in the group's coordinates: a launch at {900, 400} with the structure at
    // {700, 300} becomes {200, 100}.
    bomb.setPosition(launch - structure.position());
    // The collision handler below passes over this name, so balls that knock together do not count
    // as hits.
    bomb.myName = "ball";
    // Tells reset to remove this solid body before it gives the bomb its waiting sensor again.
    inStructure_ = true;
    common::removeAndClearPhBody(root_.ref());
    Body* body = common::addPhBody({.obj = root_.ref(),
                                    .bodyRadius = kStructureRadius,
                                    .isStatic = false,
                                    .isSensor = false,
                                    .filter = Filter{},
                                    .density = 0.4,
                                    .friction = 0.3,
                                    .bounce = 0.2,
                                    .linDamp = 0});
    if (!body) return;
    body->setActive(true);
    body->setGravityScale(kFlightGravity);
    // Bullet mode makes the physics sweep the ball's path between steps, so that a fast ball does
    // not pass through thin pieces.
    body->setBullet(true);
    body->applyLinearImpulse(kStructurePush);
    bomb.onCollision([this](const CollisionEvent& event) {
        // The first strike moves the state on from Launched, so later contacts of the same ball
        // end here.
        if (state_ != SeaState::Launched || !event.isBegan() || !event.other) return;
        if (event.other->myName == "ball" || event.other->myName == "bomb") return;
        handler_.onHitObject(*this);
        if (Body* flying = root_->body()) flying->setGravityScale(kStructureHitGravity);
        // The exchange empties the member before the call, so the smoke is told to fade once.
        if (const Callback fade = std::exchange(fadeSmoke, nullptr)) fade();
    });
    root_->myTimer = sea_.runtime.timers().every(thrown::kWatchMs, [this] { checkStructureFlight(); });
}

void Bomb::dropByOctopus(Group& ship, double offsetX) {
    DisplayObject& bomb = *root_;
    common::cancelAllTrans(root_.ref());
    bomb.alpha = 1;
    common::reorderGroup({.group = ship,
                          .objToInsert = root_.ref(),
                          .type = common::Reorder::Bef,
                          .objReferenceName = "ship_mid",
                          .skipXY = true});
    bomb.setPosition({offsetX, kDropFromHullY});
    fadeSmoke = nullptr;
    common::removeAndClearPhBody(root_.ref());
    Body* body = addSeaBody(false);
    // Set to Lifting so that checkFlight first waits for the bomb to clear the hull and then for
    // its fall to the water.
    dropping_ = Drop::Lifting;
    bomb.hasCL = false;
    if (body) {
        body->setActive(true);
        body->setGravityScale(kDropGravity);
        // Upward is negative: the bomb leaves with 90 to 130 up and up to 20 to either side, and
        // the strong gravity brings it back.
        body->applyLinearImpulse({1.0 * sea_.random.between(-20, 20), -1.0 * sea_.random.between(90, 130)});
    }
    startFlightMonitor();
}

Point Bomb::inLayer() const {
    // The way through content coordinates works for whichever group holds the bomb: the layer, the
    // ship, a target's group or the structure.
    return layer_.contentToLocal(root_->localToContent());
}

void Bomb::checkStructureFlight() {
    Body* body = root_->body();
    if (!body) return endStructureFlight();
    const Point v = body->linearVelocity();
    const Point at = inLayer();
    const bool playing = handler_.structure.isPlaying && handler_.structure.isPlaying();
    if (thrown::hasSunk(sea_, at.y)) return endStructureFlight();
    // Until the structure plays, a bomb fired at it flies wherever its flight takes it, until it sinks.
    if (!playing) return;
    // Both parts must be slow: {10, -25} counts as resting, {10, 40} does not, so a ball at the
    // top of a steep bounce with sideways speed goes on.
    const bool resting = std::abs(v.x) < kRestSpeed && std::abs(v.y) < kRestSpeed;
    // A ball beyond the edge that is moving back towards the screen is kept.
    const bool gone =
        (at.x > sea_.screen.rightEdge + kOffScreen && v.x > 0) || (at.x < sea_.screen.leftEdge - kOffScreen && v.x < 0);
    if (resting || gone) return endStructureFlight();
    // A bomb that bounces high over the screen comes straight back down.
    if (v.y < 0 && at.y < kTooHigh) body->setLinearVelocity({v.x, kFallSpeed});
}

void Bomb::endStructureFlight() {
    root_->myTimer.cancel();
    // Must come before the loop below, which takes an active body for a ball still in play and
    // would otherwise stop at this one.
    if (Body* body = root_->body()) body->setActive(false);
    common::gradualAlpha({.obj = root_.ref(), .v1 = 0, .dur = kStructureFadeMs, .transIndex = 1});
    const BombHandler::StructureTarget& structure = handler_.structure;
    // The status timer waits for the last ball: nothing more in stock, none in the pool still
    // held, and none with an active body.
    if (!structure.isPlaying || !structure.isPlaying() || handler_.bombCount() > 0) return;
    for (const Bomb* bomb : handler_.ballPoolOnFinalStructure) {
        if (bomb->state_ == SeaState::Collected) return;
        if (const Body* body = bomb->root_->body(); body && body->isActive()) return;
    }
    if (structure.startStatusTimer) structure.startStatusTimer();
}

void Bomb::onCollision(const CollisionEvent& event) {
    // A bomb strikes one target per launch, since the handler's call below moves it out of
    // Launched.
    if (state_ != SeaState::Launched || !event.other) return;
    SeaObject* other = sea_.objectOf(*event.other);
    if (!other || other->state() != SeaState::Untouched || !other->isBombTarget()) return;
    DisplayObject& target = *other->display();
    // The target's left edge on the screen: a centre at 500 with width 120 gives 440. Targets out
    // of reach are passed over unless they can be hit anywhere.
    const double leftSide = target.localToContent().x - other->w() / 2;
    if (!thrown::inReach(sea_, leftSide, root_->y) && !other->isHitAnywhere()) return;

    handler_.onHitObject(*this);
    // From here the bomb lies in the target's group, just in front of it, so its own x and y no
    // longer belong to the layer.
    common::reorderGroup(
        {.group = target.parent(), .objToInsert = root_.ref(), .type = common::Reorder::Aft, .objReference = target});
    if (Body* body = root_->body()) {
        body->setGravityScale(thrown::kHitGravity);
        // Knocks the bomb back to the left and up, off the target.
        body->applyLinearImpulse({-1.0 * sea_.random.between(10, 40), -1.0 * sea_.random.between(30, 45)});
    }
    if (const Callback fade = std::exchange(fadeSmoke, nullptr)) fade();
    // The rock breaks up once the physics has finished the step that reported the contact.
    root_->myTimer = sea_.runtime.timers().after(1, [this, other] {
        // The delay took over myTimer from the flight monitor, so the watch for sinking has to be
        // started again.
        startFlightMonitor();
        other->hitByBomb(root_->position());
    });
}

void Bomb::startFlightMonitor() {
    root_->myTimer = sea_.runtime.timers().every(thrown::kWatchMs, [this] { checkFlight(); });
}

void Bomb::checkFlight() {
    DisplayObject& bomb = *root_;
    // Measured in the layer, because the bomb may be inside the ship's or a target's group.
    if (thrown::hasSunk(sea_, inLayer().y)) return endFlight();
    // Here y is within the ship's group: the bomb starts at 80 and is over the side once it has
    // risen past -10.
    if (dropping_ == Drop::Lifting && bomb.y < kOverTheSideY) {
        // Over the side: in front of the ship from now on.
        dropping_ = Drop::Dropping;
        common::reorderGroup({.group = layer_,
                              .objToInsert = root_.ref(),
                              .type = common::Reorder::Aft,
                              .objReference = bomb.parent()->shared_from_this()});
    } else if (dropping_ == Drop::Dropping && bomb.y > sea_.seaBottomY - kSplashAboveSea) {
        // Only a falling bomb splashes. One that is still rising keeps its Dropping state and is
        // looked at again on the next tick.
        const Body* body = bomb.body();
        if (!body || body->linearVelocity().y <= 0) return;
        dropping_ = Drop::None;
        createWaveCircle(sea_, {.obj = bomb, .sizeRatio = 0.3, .offX = 200, .offY = 240, .density = 3});
    }
}

void Bomb::endFlight() {
    thrown::putAway(*root_);
}

void Bomb::reset() {
    DisplayObject& bomb = *root_;
    common::cancelAllTrans(root_.ref());
    fadeSmoke = nullptr;
    bomb.myTimer.cancel();
    // An untouched bomb still has its place and its waiting body, so nothing is rebuilt.
    if (state_ == SeaState::Untouched) return;
    dropping_ = Drop::None;
    // The group comes first, because the starting position set next is in the layer's coordinates.
    if (bomb.parent() != &layer_) common::reorderGroup({.group = layer_, .objToInsert = root_.ref(), .skipXY = true});
    bomb.setPosition({initX(), initY()});
    bomb.rotation = 0;
    bomb.hasCL = false;
    bomb.isVisible = true;
    bomb.alpha = 1;
    // Sets the state back to Untouched, and lowers the count if the bomb was still held.
    handler_.removeBomb(*this);
    bomb.myName = "bomb";
    if (std::exchange(inStructure_, false)) common::removeAndClearPhBody(root_.ref());
    if (Body* body = bomb.body()) {
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
    }
    giveWaitingBody();
}

}  // namespace romp
