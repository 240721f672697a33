/*
 * Draws the balloon that waits at the end of the run and the one the pirate flies with, and gives
 * the second an unseen body for birds to touch. grab() lays the flying balloon over the standing
 * one and moves it into the arm, so its position and scale then count in the arm's coordinates,
 * until letGo(), totalDeflate() or a reset to checkpoint 0 takes it out. Picture and body are
 * separate objects: tweens change the picture, while rebuildBalloonBody() and placeBody() have to
 * keep the body's size and place in step.
 */
#include "levels/bridge/Balloons.h"

#include "characters/Posture.h"
#include "levels/bridge/depth.h"
#include "levels/bridge/layout.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Body.h"
#include "toolkit/common/tweens.h"

namespace romp::bridge {
namespace {

constexpr double kBalloonScale = 0.75;
constexpr double kStandingY = 120;
// Makes the two pictures meet at the grab: the standing balloon sits -389 * 0.75 = -291.75 from
// its group, the flying one -200 * 0.75 = -150, and -150 - 141 = -291.
constexpr double kGrabAbove = 141;
// Both slots are 1 but do not clash, since kMainSlot tweens run on main_ and kMoveSlot tweens on
// the group.
constexpr int kMainSlot = 1;
constexpr int kMoveSlot = 1;

// Pairs with the birds' filter, category 2 and mask 1, so the balloon's body meets birds and
// nothing of its own category.
constexpr Filter kBalloonFilter{.categoryBits = 1, .maskBits = 2};

struct Polygon {
    std::vector<Point> points;
};

// The pieces share whole edges, which leaves no gap for a beak: the first two meet along (-24.5,
// -145) to (-101.5, -41), the first and third along (-101.5, -41) to (-0.5, 107).
const Polygon kPolygons[] = {
    {{{76.5, -110}, {89.5, -64}, {83.5, 4}, {46.5, 70}, {-0.5, 107}, {-101.5, -41}, {-24.5, -145}, {31.5, -144}}},
    {{{-66.5, -128}, {-24.5, -145}, {-101.5, -41}, {-96.5, -95}}},
    {{{-62.5, 64}, {-91.5, 10}, {-101.5, -41}, {-0.5, 107}, {-19.5, 107}}},
};

}  // namespace

BodyData balloonShapes(Point offset, double scale) {
    BodyData data;
    for (const Polygon& polygon : kPolygons) {
        Vertices vertices;
        for (const Point& point : polygon.points) {
            // The offset is in unscaled units: x 76.5 with offset 10 and scale 0.8 gives 69.2, not
            // 71.2.
            vertices.push_back((point.x + offset.x) * scale);
            vertices.push_back((point.y + offset.y) * scale);
        }
        data.shapes.push_back({.shape = vertices});
    }
    return data;
}

StandingBalloon::StandingBalloon(Stage& stage)
    : stage_(stage),
      group_(stage.midGr->addGroup()),
      knot_(stage.bridgeSheet.createSingleObj(stage.frontGr, "pouch_rope")) {
    group_->myName = "standingBalloon";
    const auto balloon = stage.birdSheet.createSingleObj(group_.ref(), "balloon1", {6, -389});
    balloon->anchorY = 1;
    for (const double y : {-389.0, -199.0}) {
        const auto ribbon = stage.birdSheet.createSingleObj(group_.ref(), "ribbon_top", {0, y});
        ribbon->anchorY = 0;
        // Cancels the group's scale below, so that the ribbon keeps its drawn width.
        ribbon->xScale /= kBalloonScale;
    }
    group_->scale(kBalloonScale);
    knot_->anchorY = 0;
    setVisible(false);
}

void StandingBalloon::setVisible(bool visible) {
    group_->isVisible = visible;
    knot_->isVisible = visible;
}

// Balloon and knot live in different groups, so each is placed: a row with x 300 puts the balloon
// at (300, 120) and the knot at (304, 119). A type that has no row in kPirates gets x 0.
void StandingBalloon::positionForChar(CharacterType type) {
    double x = 0;
    for (const PirateRow& row : kPirates) {
        if (row.type == type) x = row.standingBalloonX;
    }
    stage_.midGr->insert(group_.ref());
    stage_.frontGr->insert(knot_.ref());
    group_->setPosition({x, kStandingY});
    knot_->setPosition({x + 4, kStandingY - 1});
}

FlyingBalloon::FlyingBalloon(Stage& stage, std::function<void(DisplayObject& bird)> onBirdTouch)
    : stage_(stage),
      group_(stage.midGr->addGroup()),
      bodyObj_(stage.frontGr->add<Circle>(0, 0, 20)),
      onBirdTouch_(std::move(onBirdTouch)) {
    group_->myName = "flyingBalloon";
    main_ = stage.birdSheet.createSingleObj(group_.ref(), "balloon1", {6, -200});
    main_->setAnchor(0.46, 0.95);
    main_->myName = "balloon";
    popSprite_ = stage.birdSheet.createSprite(group_.ref(), "balloon", {6, -200});
    // The same place and anchor as the whole balloon, so the burst shows exactly where that was.
    popSprite_->setAnchor(0.46, 0.95);
    popSprite_->setSequence("pop");
    popSprite_->isVisible = false;
    topRibbon_ = stage.birdSheet.createSingleObj(group_.ref(), "ribbon_top", {6, -200});
    topRibbon_->setAnchor(0.5, 0);
    botRibbon_ = stage.birdSheet.createSingleObj(group_.ref(), "ribbon_bot", {6, 0});
    botRibbon_->setAnchor(0.9, 0);
    // Taken before any resize: minScale(), maxScale() and the body's size are all measured against
    // it. setScale() has to wait until both ribbons exist.
    startScale_ = main_->xScale;
    setScale(kBalloonScale);
    group_->isVisible = false;

    bodyObj_->fill = Color{0, 1, 0};
    bodyObj_->isVisible = false;
    bodyObj_->myName = "balloonBody";
    rebuildBalloonBody();
    bodyObj_->onCollision([this](const CollisionEvent& event) {
        // With isVulnerable unset, touches are ignored. The end of a contact is ignored too, so
        // one touch is told once.
        if (event.isBegan() && event.other && isVulnerable && isVulnerable()) onBirdTouch_(*event.other);
    });
}

void FlyingBalloon::setScale(double scale) {
    group_->xScale = group_->yScale = scale;
    // The ribbons keep their width whatever the balloon's size.
    const double ribbon = std::abs(topRibbon_->yScale);
    // Reads yScale, which is never written here, so repeated calls do not add up. At scale 0.75 a
    // ribbon of 0.6 gets 0.8, and 0.8 * 0.75 is 0.6 again. The scale must not be 0.
    topRibbon_->xScale = ribbon / scale;
    botRibbon_->xScale = -ribbon / scale;
}

void FlyingBalloon::pop() {
    main_->isVisible = topRibbon_->isVisible = botRibbon_->isVisible = false;
    popSprite_->isVisible = true;
    popSprite_->setSequence("pop");
    popSprite_->spriteListener = [sprite = popSprite_.get()](const SpriteEvent& event) {
        if (event.phase != SpriteEvent::Phase::Ended) return;
        sprite->isVisible = false;
        sprite->spriteListener = nullptr;
    };
    popSprite_->play();
}

void FlyingBalloon::totalDeflate(const Posture& posture) {
    isInHand = false;
    if (Group* parent = posture.group->parent()) moveKeepingPlace(*group_, *parent);
    // The arm's coordinates no longer apply, so the pirate's scale is multiplied back in: 1.5 in
    // the hand of a pirate at 0.5 becomes -0.75. The minus turns the balloon upside down.
    setScale(-group_->xScale * posture.group->yScale);
    common::scaleObj({.obj = main_, .sc = minScale() / 2, .dur = 600, .transIndex = kMainSlot});
    common::moveXY(
        {.obj = group_.ref(), .x = group_->x + 200, .y = group_->y + 500, .dur = 1000, .transIndex = kMoveSlot});
}

void FlyingBalloon::updateRotWhileInArm(const Posture& posture) {
    const Arm& arm = posture.arms[0];
    // Undoes the turns of the groups that the balloon hangs under: 10 + 5 - 30 - 5 = -20 gives a
    // rotation of 20. This holds only while it is in the arm.
    group_->rotation = -(posture.group->rotation + posture.bodyGr->rotation + arm->rotation + arm.botGr->rotation);
}

void FlyingBalloon::reset(int checkpoint) {
    main_->isVisible = topRibbon_->isVisible = botRibbon_->isVisible = true;
    // A resize still running would go on overwriting the scale set on the next line.
    common::cancelTrans(main_, kMainSlot);
    main_->xScale = main_->yScale = startScale_;
    popSprite_->spriteListener = nullptr;
    popSprite_->isVisible = false;
    // Checkpoint 0 starts from the bridge, so the balloon leaves the arm and hides until grab().
    // Later on, a balloon still in hand keeps its scale and rotation, which suit the arm.
    if (checkpoint == 0) {
        common::cancelAllTrans(group_.ref());
        isInHand = false;
        stage_.midGr->insert(group_.ref());
        setScale(kBalloonScale);
        group_->rotation = 0;
        group_->isVisible = false;
    } else if (!isInHand) {
        setScale(kBalloonScale);
        group_->rotation = 0;
    }
    rebuildBalloonBody(main_->xScale);
}

void FlyingBalloon::rebuildBalloonBody(std::optional<double> scale) {
    // The body has the same size under either art set.
    const double s = scale.value_or(main_->xScale) / startScale_ * 0.97;
    const Body* before = bodyObj_->body();
    // Read before the new body is made, so that an inactive body stays inactive through a resize.
    // The first body starts active.
    const bool wasActive = !before || before->isActive();
    Body* body = common::addPhBody({.obj = bodyObj_.ref(),
                                    .bodyData = balloonShapes({10, 45}, 0.8 * s),
                                    .filter = kBalloonFilter,
                                    .density = 1,
                                    .friction = 0,
                                    .bounce = 0,
                                    .fixRot = true});
    if (!body) return;
    // placeBody() alone moves the body, so gravity and leftover speed must not.
    body->setGravityScale(0);
    body->setLinearVelocity({0, 0});
    body->setActive(wasActive);
}

void FlyingBalloon::resizeTo(double scale, double ms, bool elastic) {
    common::scaleObj({.obj = main_,
                      .sc = scale,
                      .dur = ms,
                      .ease = elastic ? easing::outElastic : easing::linear,
                      .transIndex = kMainSlot});
    // The scale is passed in because the tween has only begun and main_ does not have its final
    // size yet.
    rebuildBalloonBody(scale);
}

// Expects the group at kBalloonScale, as reset(0) leaves it. It first joins the standing balloon's
// parent, so that the position can be set in the same coordinates.
void FlyingBalloon::grab(Posture& posture, const Group& standing) {
    group_->isVisible = true;
    if (Group* parent = standing.parent()) parent->insert(group_.ref());
    group_->setPosition({standing.x, standing.y - kGrabAbove});
    isInHand = true;
    Group& hand = *posture.arms[0].botGr.obj;
    moveKeepingPlace(*group_, hand, 1);
    // Cancels the pirate's own scale: 0.75 for a pirate at 0.5 becomes 1.5, which is drawn at
    // 0.75.
    setScale(group_->xScale / posture.group->xScale);
}

// handOffset counts from the arm's lower group, so grab() has to come first.
void FlyingBalloon::toHand(const Posture&, const PirateRow& row, bool animated) {
    if (!animated) {
        group_->setPosition(row.handOffset);
        return;
    }
    common::moveXY(
        {.obj = group_.ref(), .x = row.handOffset.x, .y = row.handOffset.y, .dur = 200, .transIndex = kMoveSlot});
}

void FlyingBalloon::placeBody(const Posture& posture) {
    // The body's pieces lie round a point half the balloon's height above where its ribbon is tied, at the pirate's
    // own scale.
    const Point tie = stage_.frontGr->contentToLocal(group_->localToContent(main_->position()));
    const double raise = main_->height() * main_->yScale * posture.group->yScale * 0.5;
    bodyObj_->setPosition({tie.x, tie.y - raise});
}

void FlyingBalloon::letGo() {
    // A move towards the hand may still be running and would pull against the flight away.
    common::cancelAllTrans(group_.ref());
    isInHand = false;
    moveKeepingPlace(*group_, *stage_.midGr);
    setScale(kBalloonScale);
    group_->rotation = 0;
    common::moveXY(
        {.obj = group_.ref(), .x = group_->x + 200, .y = group_->y - 1000, .dur = 2000, .transIndex = kMoveSlot});
}

}  // namespace romp::bridge
