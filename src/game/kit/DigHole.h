#pragma once

#include <map>

#include "platform/display/Group.h"
#include "toolkit/common/maths.h"

namespace romp {

class CommonGraphics;

/// A hole that deepens in four stages and masks what stands in it. A masked object lies in the hole's own parent.
class DigHole {
public:
    using Axis = common::Axis;
    static constexpr int kDeepest = 4;

    DigHole(const CommonGraphics& graphics, Group& insertTo, Point position = {});
    DigHole(const DigHole&) = delete;
    DigHole& operator=(const DigHole&) = delete;

    const Ref<Group>& group() const { return group_; }
    /// From 0, no hole, to `kDeepest`.
    int getCurState() const { return stage_; }
    /// Goes one stage deeper and masks the digger by it; does nothing at the deepest stage.
    void continue_(DisplayObject* digger);

    /// Masks the object by the present stage; does nothing at stage 0.
    void setHoleMask(DisplayObject& obj) const;
    static void removeHoleMask(DisplayObject& obj) { obj.setMask(nullptr); }
    /// Puts the mask of an object that has moved back on the hole.
    void updateHoleMaskPos(DisplayObject& obj, Axis axis = Axis::Both) const;
    /// Does so every frame until `endUpdateHoleMaskTimer`.
    void setUpdateHoleMaskTimer(DisplayObject& obj, Axis axis = Axis::Both);
    void endUpdateHoleMaskTimer(DisplayObject& obj);

private:
    Ref<Group> group_;
    int stage_ = 0;
    std::map<const DisplayObject*, Subscription> following_;
};

}  // namespace romp
