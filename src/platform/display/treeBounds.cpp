// Measuring the display tree. The box round a turned box is larger than what it holds, so a turned group is measured by
// its children rather than by its own box.

#include "platform/display/Group.h"
#include "platform/display/Snapshot.h"

namespace romp {
namespace {

std::optional<Bounds> boundsOf(const DisplayObject& object, const Transform& toOuter);

std::optional<Bounds> boundsOfChildren(const Group& group, const Transform& toOuter) {
    std::optional<Bounds> all;
    for (const auto& child : group.children()) {
        if (const auto box = boundsOf(*child, toOuter * child->localTransform())) all = all ? all->united(*box) : box;
    }
    return all;
}

/// Null for what has a size of its own.
const Group* asSizedByChildren(const DisplayObject& object) {
    if (dynamic_cast<const Container*>(&object) || dynamic_cast<const Snapshot*>(&object)) return nullptr;
    return dynamic_cast<const Group*>(&object);
}

std::optional<Bounds> boundsOf(const DisplayObject& object, const Transform& toOuter) {
    if (const Group* group = toOuter.isUpright() ? nullptr : asSizedByChildren(object)) {
        return boundsOfChildren(*group, toOuter);
    }
    const auto own = object.localBounds();
    return own ? std::optional(toOuter.apply(*own)) : std::nullopt;
}

}  // namespace

std::optional<Bounds> Group::localBounds() const {
    return boundsOfChildren(*this, {});
}

Bounds DisplayObject::contentBounds() const {
    const Transform toContent = contentTransform();
    return boundsOf(*this, toContent).value_or(toContent.apply(Bounds{}));
}

}  // namespace romp
