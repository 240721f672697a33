/*
 * Works out where a display object lies and takes it out of the tree for good. Placement is
 * computed afresh at each call from the public fields and the chain of parents, so a changed field
 * needs no refresh. Once removeSelf has set the removed flag, the setters here for handlers,
 * timers and kept things ignore what they are given.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Mask.h"
#include "platform/physics/Body.h"

namespace romp {

DisplayObject::DisplayObject(Runtime& runtime) : runtime_(runtime), census_(runtime.display().census_) {}

DisplayObject::~DisplayObject() = default;

bool DisplayObject::showsOnlyStandIns() {
    if (isStandIn) return true;
    const Group* group = asGroup();
    return group && group->numChildren() > 0 &&
           std::ranges::all_of(group->children(), [](const auto& child) { return child->showsOnlyStandIns(); });
}

Transform DisplayObject::localTransform() const {
    Transform transform = Transform::of(position(), rotation, xScale, yScale);
    // The offset goes through scale and rotation, then becomes the translation. For a centred,
    // unrotated box 100 wide, anchorX 0 gives 50; with x = 10 and xScale = 2 the origin lands at
    // 110 and the left edge at 10.
    const Point origin = transform.apply(anchorOffset());
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform DisplayObject::contentTransform() const {
    return parent_ ? parent_->contentTransform() * localTransform() : localTransform();
}

Point DisplayObject::anchorOffset() const {
    const Bounds box = localBounds().value_or(Bounds{});
    return {-(box.xMin + anchorX * box.width()), -(box.yMin + anchorY * box.height())};
}

void DisplayObject::toFront() {
    if (parent_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
    if (parent_) parent_->insert(1, shared_from_this());
}

void DisplayObject::removeSelf() {
    if (isRemoved_) return;
    // Set before anything is released, so that a nested call returns at once and insert refuses
    // the object.
    isRemoved_ = true;
    // The caller may be one of the object's own callbacks, with nothing else holding the object.
    runtime_.retire(shared_from_this());
    if (Group* group = asGroup()) group->removeChildren();
    if (parent_) parent_->detach(*this);

    hasTL = hasTapL = hasCL = false;
    touch = nullptr;
    tap = nullptr;
    collision = nullptr;
    transitions.cancelAll();
    myTimer.cancel();
    myTouchTimer.cancel();
    myTimers.clear();
    // Empties the member before the old contents die, so a destructor that reaches back here finds
    // an empty list.
    std::exchange(kept_, {});
    body_.reset();
    mask_.reset();
    onRemoved();
}

void DisplayObject::onTouch(TouchHandler handler) {
    if (isRemoved_) return;
    touch = std::move(handler);
    hasTL = true;
}

void DisplayObject::onTap(TapHandler handler) {
    if (isRemoved_) return;
    tap = std::move(handler);
    hasTapL = true;
}

void DisplayObject::onCollision(CollisionHandler handler) {
    if (isRemoved_) return;
    collision = std::move(handler);
    hasCL = true;
}

void DisplayObject::after(double delayMs, Callback callback) {
    if (!isRemoved_) myTimers.add(runtime_.timers().after(delayMs, std::move(callback)));
}

void DisplayObject::keep(std::shared_ptr<void> thing) {
    if (!isRemoved_) kept_.push_back(std::move(thing));
}

bool DisplayObject::covers(Point local) const {
    const auto box = localBounds();
    return box && box->contains(local);
}

bool DisplayObject::admits(Point local) const {
    if (!mask_) return true;
    const Transform placed = maskTransform();
    // A mask scaled to zero has no inverse and lets no point through.
    return placed.isInvertible() && mask_->isOpenAt(placed.inverse().apply(local));
}

}  // namespace romp
