/*
 * Lets a finger pull an object with a physics body by a touch joint, and reports the valid regions
 * it enters, leaves or is dropped on. `onTouchDrag` sends each event to `begin`, `move` or
 * `release`, and these share the grip, the joint and `validPos_`, the result of the last region
 * test. Callbacks run in the middle of these steps and may remove the object or change `params`,
 * so both are checked again afterwards. `forceStopTouch` ends a drag without testing the regions.
 */
#include "toolkit/controls/Drag.h"

#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Physics.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp {
namespace {

using common::Axis;

constexpr double kGrabRotationMs = 250;
constexpr double kQuarterTurn = 90;
constexpr double kRegionDrawingAlpha = 0.6;

/// The sum of the ancestors' positions. Their scales and rotations are not considered.
Point parentsOffsetOf(const DisplayObject& obj) {
    Point offset;
    // The outermost ancestor, which has no parent itself, is left out of the sum.
    for (const Group* ancestor = obj.parent(); ancestor && ancestor->parent(); ancestor = ancestor->parent()) {
        offset = offset + ancestor->position();
    }
    return offset;
}

void stopMoving(Body* body) {
    if (!body) return;
    body->setLinearVelocity({});
    body->setAngularVelocity(0);
}

}  // namespace

void DragSlots::cancelForDrag(DisplayObject& obj, bool keepTransitions) const {
    if (!keepTransitions) return obj.transitions.cancelAll();
    for (const int slot : {moveTransIndex, moveXTransIndex, moveYTransIndex}) {
        obj.transitions.cancel(slot);
    }
}

Drag::Drag(const Toolkit& toolkit, const ObjRef& obj, DragParams params)
    : params(std::move(params)), obj_(obj), drawValRegs_(toolkit.settings.drawValRegs) {}

Drag::~Drag() {
    // The drawing belongs to the region's group as well, and would stay there after the drag is
    // gone.
    showRegion(0);
}

bool Drag::onTouchDrag(const TouchEvent& event) {
    // A callback may drop the last reference to the drag.
    const auto self = weak_from_this().lock();
    const auto obj = obj_.lock();
    if (!isLive(obj)) return false;
    if (event.isBegan()) return begin(*obj, event);
    // Events of other fingers count as handled but change nothing.
    if (!grip_.follows(event)) return true;
    if (event.isOver()) {
        release(*obj);
    } else {
        move(*obj, event.position());
    }
    return true;
}

bool Drag::begin(DisplayObject& obj, const TouchEvent& event) {
    const Point finger = event.position();
    if (!common::touchableArea(finger, params.includeRects, params.excludeRects)) return false;
    if (isFocus() && !obj.contentBounds().contains(finger)) {
        forceStopTouch();
        return false;
    }
    // The condition is copied, so it may replace `params` while it runs.
    if (const auto condition = params.touchBeganCondition; condition && !condition()) return false;
    tempJoint_.removeSelf();
    call(params.touchBegan, finger);
    if (obj.isRemoved()) return true;

    grip_.take(obj, event);
    if (!params.keepCorrPosOnTouch) corrPos_ = false;
    // Cancelling must come before `takeHold`, whose turning tween `cancelAll` would otherwise
    // stop. The regrouping comes before it too, because `takeHold` measures the offset of the
    // parents.
    params.slots.cancelForDrag(obj, params.keepTransitions);
    if (const auto group = params.touchGr.lock()) common::reorderGroup({.group = group, .objToInsert = obj});
    takeHold(obj, finger);

    inValReg_ = false;
    if (checkObjValidPos() > 0) enterRegion(obj, false);
    return true;
}

void Drag::takeHold(DisplayObject& obj, Point finger) {
    if (!obj.body()) return common::mOutWithName(obj, "WARNING: In M.onTouchDrag the object has no physics body.");
    // A drop on a sticky region may have left the body inactive.
    obj.body()->setActive(true);
    stopMoving(obj.body());
    parentsOffset_ = parentsOffsetOf(obj);
    jointOffset_ = {};
    // Holds the coordinate that `axis` locks: a finger at y 200, a parents' offset of 50 and a
    // touch offset of -10 keep the target's y at 140.
    heldCoordinates_ = finger - parentsOffset_ + params.touchOffset;
    tempJoint_ = obj.runtime().physics().newTouchJoint(obj, finger - parentsOffset_);
    // Comes before the force and damping are set, since it may put a new joint in place of the one
    // just made.
    if (!params.disableTouchRotAndGrab) turnUpright(obj, finger);
    if (params.touchJointMaxForce) tempJoint_.setMaxForce(*params.touchJointMaxForce);
    if (params.dampingRatio) tempJoint_.setDampingRatio(*params.dampingRatio);
}

void Drag::turnUpright(DisplayObject& obj, Point finger) {
    Body& body = *obj.body();
    // A body that is not fixed keeps its rotation free, and is neither turned nor held by its grab
    // point.
    const bool isFixed = params.customGrabRot || params.squareGrabRot || !body.recipe || body.recipe->fixRotTouched;
    body.setFixedRotation(isFixed);
    obj.transitions.cancel(params.slots.stickTransIndex);
    if (!isFixed) return;

    grabRot_ = params.squareGrabRot ? common::closestRot({.rot = obj.rotation, .angle = kQuarterTurn})
                                    : common::closestRot({.rot = obj.rotation}) + params.customGrabRot.value_or(0);
    if (params.grabPoint) holdByGrabPoint(obj, finger);
    common::rotateObj({.obj = obj, .v1 = grabRot_, .dur = kGrabRotationMs, .transIndex = params.slots.rotTransIndex});
}

void Drag::holdByGrabPoint(DisplayObject& obj, Point finger) {
    // The joint is made as the object will stand once it has turned.
    const double rotation = std::exchange(obj.rotation, grabRot_);
    const GrabPoint& grab = *params.grabPoint;
    const Point grabbed = obj.localToContent({grab.x.value_or(0), grab.y.value_or(0)});
    // If the grab point would stand at x 130 with the finger at 100, the offset is 30. The target
    // then lies 30 to the left of the finger, which brings the grab point under it. An absent
    // coordinate gives no offset.
    jointOffset_ = {grab.x ? grabbed.x - finger.x : 0, grab.y ? grabbed.y - finger.y : 0};
    tempJoint_ = obj.runtime().physics().newTouchJoint(obj, finger - parentsOffset_);
    tempJoint_.setTarget(finger - parentsOffset_ - jointOffset_);
    obj.rotation = rotation;
}

void Drag::move(DisplayObject& obj, Point finger) {
    const int previous = validPos_;
    const int now = checkObjValidPos();

    Point target = finger - parentsOffset_ - jointOffset_;
    if (params.axis == Axis::X) target.y = heldCoordinates_.y;
    if (params.axis == Axis::Y) target.x = heldCoordinates_.x;
    tempJoint_.setTarget(target);

    call(params.touchMoved);
    if (now != previous && !obj.isRemoved()) crossRegions(obj, previous, now);
}

void Drag::crossRegions(DisplayObject& obj, int from, int to) {
    const ValidRegion* left = region(from);
    const ValidRegion* entered = region(to);
    // Neighbouring regions that share a non-empty `valPosID` act as one: the drawing changes, but
    // no callback is called.
    if (left && entered && !left->valPosID.empty() && left->valPosID == entered->valPosID) return showRegion(to);
    if (left) exitRegion(from);
    // Looked up again, because the exit callback may have changed `valRegs` and left `entered`
    // dangling.
    if (region(to) && !obj.isRemoved()) enterRegion(obj, true);
}

void Drag::enterRegion(DisplayObject& obj, bool byMove) {
    inValReg_ = true;
    // Only a region reached by moving forces a release, so an object can still be picked up inside
    // one.
    if (byMove && isFocus() && region(validPos_) && region(validPos_)->forceRelease) release(obj);
    if (obj.isRemoved()) return;
    call(params.enterValidArea);
    if (isFocus()) showRegion(validPos_);
}

void Drag::exitRegion(int index) {
    inValReg_ = false;
    showRegion(0);
    call(params.exitValidArea, index);
}

void Drag::release(DisplayObject& obj) {
    // This and the previous region are read first, since the steps below overwrite both.
    const bool firstPlacement = !beenPlacedOnce_;
    const int previous = validPos_;
    letGo(obj);

    const ValidRegion* holder = region(checkObjValidPos());
    corrPos_ = holder && holder->sticks;
    if (corrPos_) {
        beenPlacedOnce_ = true;
        if (obj.body() && !params.keepPhysicsValPos) {
            stopMoving(obj.body());
            obj.body()->setActive(false);
        }
    } else if (holder) {
        exitRegion(validPos_);
    } else if (inValReg_ && region(previous) && !region(previous)->sticks) {
        // The object may have left its region since the last move. The exit is then reported for
        // the region of that earlier test, as the new one found none.
        exitRegion(previous);
    }
    if (obj.isRemoved()) return;

    if (Body* body = obj.body(); body && body->recipe) body->setFixedRotation(body->recipe->fixRot);
    call(params.touchEnd, firstPlacement);
}

void Drag::forceStopTouch(bool callTouchEnd, bool keepVelocity) {
    const auto obj = obj_.lock();
    if (!isLive(obj) || !isFocus()) return;
    // The body is stopped only while the joint still pulls it; with `keepVelocity` it flies on.
    if (tempJoint_.isAlive() && !keepVelocity) stopMoving(obj->body());
    letGo(*obj);
    corrPos_ = false;
    if (callTouchEnd) call(params.touchEnd, false);
}

void Drag::letGo(DisplayObject& obj) {
    grip_.release(obj);
    tempJoint_.removeSelf();
    showRegion(0);
}

int Drag::checkObjValidPos() {
    const auto obj = obj_.lock();
    validPos_ = 0;
    // Regions count from 1 and the first match in list order wins, so of two that overlap the
    // earlier one holds the object.
    for (int index = 1; isLive(obj) && validPos_ == 0 && region(index); ++index) {
        if (region(index)->holds(*obj)) validPos_ = index;
    }
    return validPos_;
}

const ValidRegion* Drag::region(int index) const {
    return index >= 1 && std::cmp_less_equal(index, params.valRegs.size()) ? &params.valRegs[index - 1] : nullptr;
}

void Drag::showRegion(int index) {
    common::cleanUpDisplaySingleObject(std::exchange(regionDrawing_, nullptr));
    const ValidRegion* shown = drawValRegs_ ? region(index) : nullptr;
    const auto group = shown ? shown->relativeGr.lock() : nullptr;
    if (!group) return;
    const Bounds box{shown->x1, shown->y1, shown->x2, shown->y2};
    regionDrawing_ = group->add<Rectangle>(box.centre().x, box.centre().y, box.width(), box.height());
    regionDrawing_->alpha = kRegionDrawingAlpha;
}

Ref<Drag> common::addDrag(const Toolkit& toolkit, const ObjRef& obj, DragParams params) {
    auto drag = std::make_shared<Drag>(toolkit, obj, std::move(params));
    // The handler owns the drag while the drag holds the object weakly, so the two form no
    // ownership cycle.
    obj->onTouch([drag](const TouchEvent& event) { return drag->onTouchDrag(event); });
    return drag;
}

}  // namespace romp
