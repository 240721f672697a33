#pragma once

#include "platform/display/DisplayObject.h"

namespace romp {

/// An ordered list of children, child 1 at the back, that share the group's transform, alpha and mask.
class Group : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    ~Group() override;

    /// Places the box round the children by the anchor, instead of placing their origin.
    bool anchorChildren = false;

    /// Makes an object and puts it in front: `layer.add<Rectangle>(x, y, width, height)`.
    template <class T, class... Args>
    Ref<T> add(Args&&... args) {
        auto object = std::make_shared<T>(runtime(), std::forward<Args>(args)...);
        insert(object);
        return object;
    }
    Ref<Group> addGroup(Point position = {});

    /// Moves an object here, to the front or to a place counted from 1, leaving its coordinates as they are. A removed
    /// object is ignored, and one put into a removed group is removed.
    void insert(Ref<DisplayObject> object);
    void insert(int place, Ref<DisplayObject> object);
    void removeChildren();

    int numChildren() const { return static_cast<int>(children_.size()); }
    const Ref<DisplayObject>& child(int place) const { return children_.at(place - 1); }
    /// Copy the list before a loop that moves or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// A child's place counted from 1; 0 for an object that is no child.
    int placeOf(const DisplayObject& object) const;

    /// The box round all children, invisible ones included.
    std::optional<Bounds> localBounds() const override;
    Point anchorOffset() const override;
    Group* asGroup() override { return this; }
    void draw(Renderer& renderer, const DrawState& state) const override;
    /// False for a group that touches hit as one flat picture.
    virtual bool isHitThroughChildren() const { return true; }

private:
    friend class DisplayObject;
    void detach(DisplayObject& object);

    std::vector<Ref<DisplayObject>> children_;
};

/// A group that shows only what lies in a rectangle round its origin. Changing the size does not scale the children.
class Container : public Group {
public:
    Container(Runtime& runtime, double width, double height) : Group(runtime), size{width, height} {
        anchorChildren = true;
    }

    Size size;

    std::optional<Bounds> localBounds() const override { return clipBounds(); }
    /// With `anchorChildren` the anchor moves rectangle and children together; without, only the rectangle.
    Bounds clipBounds() const;
    bool admits(Point local) const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace romp
