#include "levelkits/sea/Bomb.h"

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/BombHandler.h"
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
constexpr double kHitGravity = 10;
constexpr double kMonitorMs = 150;
// A rock is hit only once it has come this far onto the screen, and only above this line over the sea's floor.
constexpr double kHitInsideEdge = 50;
constexpr double kHitAboveSea = 100;
constexpr double kSunkBelowSea = 50;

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
    common::addPhBody({.obj = root_.ref(),
                       .bodyRadius = kRadius,
                       .isStatic = true,
                       .isSensor = true,
                       .filter = sea_.filters.bombsWithShip,
                       .density = 0.4,
                       .friction = 0.3,
                       .linDamp = 0.5});
    if (Body* body = root_->body()) body->setActive(true);
}

void Bomb::collect() {
    handler_.addBomb(*this, true);
    common::gradualAlpha({.obj = root_.ref(), .v1 = 0, .dur = kPickUpFadeMs, .transIndex = 1, .func = [this] {
                              root_->y = sea_.screen.topEdge - kHiddenAboveScreen;
                          }});
}

void Bomb::fire(Point launch, DisplayObject* above) {
    DisplayObject& bomb = *root_;
    common::cancelAllTrans(root_.ref());
    bomb.alpha = 1;
    sea_.sounds.playSound("bomb_shoot");
    if (bomb.parent() != &layer_) {
        common::reorderGroup(
            {.group = layer_, .objToInsert = root_.ref(), .type = common::Reorder::Aft, .objReference = above});
    }
    bomb.setPosition(launch);
    Body* body = common::addPhBody({.obj = root_.ref(),
                                    .bodyRadius = kRadius,
                                    .isStatic = false,
                                    .isSensor = true,
                                    .filter = sea_.filters.bombsWithRocks,
                                    .density = 0.4,
                                    .friction = 0.3,
                                    .linDamp = 0.5});
    if (!body) return;
    body->setActive(true);
    body->setGravityScale(kFlightGravity);
    body->applyLinearImpulse(kFlightPush, Point{launch.x - 1, launch.y - 1});
    bomb.onCollision([this](const CollisionEvent& event) { onCollision(event); });
    startFlightMonitor();
}

void Bomb::onCollision(const CollisionEvent& event) {
    if (state_ != SeaState::Launched || !event.other) return;
    SeaObject* other = sea_.objectOf(*event.other);
    if (!other || other->state() != SeaState::Untouched || !other->isBombTarget()) return;
    DisplayObject& target = *other->display();
    const double leftSide = target.localToContent().x - other->w() / 2;
    const bool inReach = leftSide < sea_.screen.rightEdge - kHitInsideEdge && root_->y < sea_.seaBottomY - kHitAboveSea;
    if (!inReach && !other->isHitAnywhere()) return;

    handler_.onHitObject(*this);
    common::reorderGroup(
        {.group = target.parent(), .objToInsert = root_.ref(), .type = common::Reorder::Aft, .objReference = target});
    if (Body* body = root_->body()) {
        body->setGravityScale(kHitGravity);
        body->applyLinearImpulse({-1.0 * sea_.random.between(10, 40), -1.0 * sea_.random.between(30, 45)});
    }
    if (const Callback fade = std::exchange(fadeSmoke, nullptr)) fade();
    // The rock breaks up once the physics has finished the step that reported the contact.
    root_->myTimer = sea_.runtime.timers().after(1, [this, other] {
        startFlightMonitor();
        other->hitByBomb(root_->position());
    });
}

void Bomb::startFlightMonitor() {
    root_->myTimer = sea_.runtime.timers().every(kMonitorMs, [this] { checkFlight(); });
}

void Bomb::checkFlight() {
    if (root_->localToContent().y > sea_.seaBottomY + kSunkBelowSea) endFlight();
}

void Bomb::endFlight() {
    root_->myTimer.cancel();
    if (Body* body = root_->body()) body->setActive(false);
    root_->alpha = 0;
}

void Bomb::reset() {
    DisplayObject& bomb = *root_;
    common::cancelAllTrans(root_.ref());
    fadeSmoke = nullptr;
    bomb.myTimer.cancel();
    if (state_ == SeaState::Untouched) return;
    if (bomb.parent() != &layer_) common::reorderGroup({.group = layer_, .objToInsert = root_.ref(), .skipXY = true});
    bomb.setPosition({initX(), initY()});
    bomb.rotation = 0;
    bomb.hasCL = false;
    bomb.isVisible = true;
    bomb.alpha = 1;
    handler_.removeBomb(*this);
    if (Body* body = bomb.body()) {
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
    }
    giveWaitingBody();
}

}  // namespace romp
