/*
 * Shows one of four hole pictures at a time and fits objects with a mask for the stage shown.
 * continue_ advances the stage, setHoleMask picks the mask by it, and updateHoleMaskPos places
 * that mask by the group's position, once or on each frame for the objects in following_.
 */
#include "game/kit/DigHole.h"

#include "graphics/CommonGraphics.h"
#include "platform/Runtime.h"
#include "platform/display/Mask.h"
#include "toolkit/common/folders.h"

namespace romp {
namespace {

constexpr double kMaskScale = 3;
constexpr Point kMaskOffset{-285, -352};

}  // namespace

DigHole::DigHole(const CommonGraphics& graphics, Group& insertTo, Point position)
    : group_(insertTo.addGroup(position)) {
    // Pictures go in from stage 1 up, so a child's index in the group equals its stage, which
    // continue_ relies on.
    for (int stage = 1; stage <= kDeepest; ++stage) {
        graphics.getCommonGraphic(*group_, "hole_" + std::to_string(stage))->isVisible = false;
    }
}

void DigHole::continue_(DisplayObject* digger) {
    if (stage_ == kDeepest) return;
    ++stage_;
    for (int stage = 1; stage <= group_->numChildren(); ++stage)
        group_->child(stage)->isVisible = stage == stage_;
    if (digger) setHoleMask(*digger);
}

void DigHole::setHoleMask(DisplayObject& obj) const {
    if (stage_ == 0) return;
    obj.setMask(
        std::make_shared<Mask>(obj.runtime(), common::levelsDir + "mask_hole" + std::to_string(stage_) + ".jpg"));
    // The mask scales along with its object, so dividing keeps its size: at a scale of 0.5 the
    // factor becomes 6.
    obj.maskScaleX = kMaskScale / std::abs(obj.xScale);
    obj.maskScaleY = kMaskScale / std::abs(obj.yScale);
    updateHoleMaskPos(obj);
}

void DigHole::updateHoleMaskPos(DisplayObject& obj, Axis axis) const {
    const Point offset = kMaskOffset + group_->position() - obj.position();
    if (axis != Axis::Y) obj.maskX = offset.x / std::abs(obj.xScale);
    if (axis != Axis::X) obj.maskY = offset.y / std::abs(obj.yScale);
}

void DigHole::setUpdateHoleMaskTimer(DisplayObject& obj, Axis axis) {
    // A timer would run before the tween that moves the object, and leave the mask a frame behind.
    following_[&obj] = obj.runtime().enterFrame.connect(
        [this, masked = obj.shared_from_this(), axis] { updateHoleMaskPos(*masked, axis); });
}

void DigHole::endUpdateHoleMaskTimer(DisplayObject& obj) {
    // One last placement on both axes, since the following may have covered only one.
    updateHoleMaskPos(obj);
    following_.erase(&obj);
}

}  // namespace romp
