/*
 * Keeps the child list and each child's parent pointer in step. An insert first detaches the
 * object from its old parent, so it is listed in one group at most. List order is drawing order,
 * and a container adds a clip rectangle to both drawing and hit tests.
 */
#include "platform/display/Group.h"

#include "platform/Runtime.h"
#include "platform/display/render/Renderer.h"

namespace romp {

Group::~Group() {
    // Children held elsewhere outlive the group and must not point to it.
    for (const auto& object : children_)
        object->parent_ = nullptr;
}

Ref<Group> Group::addGroup(Point position) {
    auto group = add<Group>();
    group->setPosition(position);
    return group;
}

void Group::insert(Ref<DisplayObject> object) {
    insert(numChildren() + 1, std::move(object));
}

void Group::insert(int place, Ref<DisplayObject> object) {
    if (!isLive(object)) return;
    if (isRemoved()) return object->removeSelf();
    for (const Group* ancestor = this; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == object.get()) return runtime().log().report("ERROR: a group cannot be put inside itself.");
    }
    // Detaching first means the place is clamped to the list without the object: moving child 1 of
    // 3 to place 4 leaves two, so index 3 becomes 2, the end.
    if (object->parent_) object->parent_->detach(*object);
    object->parent_ = this;
    children_.insert(children_.begin() + std::clamp(place - 1, 0, numChildren()), std::move(object));
}

void Group::removeChildren() {
    // What a child keeps may move or remove its siblings as it goes.
    for (const auto& object : std::vector(children_)) {
        // Spares a sibling that has meanwhile moved to another group.
        if (object->parent_ == this) object->removeSelf();
    }
}

int Group::placeOf(const DisplayObject& object) const {
    for (int place = 1; place <= numChildren(); ++place) {
        if (child(place).get() == &object) return place;
    }
    return 0;
}

// The object must be a child here, as place 0 would point before the list.
void Group::detach(DisplayObject& object) {
    object.parent_ = nullptr;
    children_.erase(children_.begin() + placeOf(object) - 1);
}

Point Group::anchorOffset() const {
    return anchorChildren ? DisplayObject::anchorOffset() : Point{};
}

void Group::draw(Renderer& renderer, const DrawState& state) const {
    for (const auto& object : children_)
        renderer.drawObject(*object, state);
}

Bounds Container::clipBounds() const {
    if (anchorChildren) return Bounds::centred(size);
    // With anchorX 0.25 and a width of 200, x runs from -50 to 150.
    return {-anchorX * size.width, -anchorY * size.height, (1 - anchorX) * size.width, (1 - anchorY) * size.height};
}

bool Container::admits(Point local) const {
    return clipBounds().contains(local) && Group::admits(local);
}

void Container::draw(Renderer& renderer, const DrawState& state) const {
    renderer.drawClipped(*this, clipBounds(), state);
}

}  // namespace romp
