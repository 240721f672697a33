/*
 * Builds the unseen helpers of a level, touch areas and static barriers, and moves objects to a
 * chosen depth beside others.
 */
#include "levelkits/walking/invisibles.h"

#include "toolkit/common.h"
#include "toolkit/widgets/buttons.h"

namespace romp {
namespace {

void placeBeside(DisplayObject& obj, DisplayObject& reference, common::Reorder type) {
    // The object ends up in the reference's group with its numbers unchanged, so it keeps its
    // place on the screen only if its old group shares that group's coordinates.
    common::reorderGroup(
        {.group = reference.parent(), .objToInsert = obj, .type = type, .objReference = reference, .skipXY = true});
}

}  // namespace

Ref<DisplayObject> addHitArea(Group& parent, Point centre, Size size) {
    // Alpha 0 hides the button, and `isHitTestable` keeps it open to touches all the same.
    return common::createButton(parent, {.rect = true,
                                         .x = centre.x,
                                         .y = centre.y,
                                         .w = size.width,
                                         .h = size.height,
                                         .alpha = 0,
                                         .isHitTestable = true});
}

Ref<DisplayObject> addRoundHitArea(Group& parent, Point centre, double radius) {
    return common::createButton(parent,
                                {.x = centre.x, .y = centre.y, .size = radius, .alpha = 0, .isHitTestable = true});
}

void onTapped(DisplayObject& obj, Callback callback) {
    obj.onTap([callback = std::move(callback)](const TapEvent&) {
        // Called without a check, so a callback has to be given.
        callback();
        return false;
    });
}

Ref<DisplayObject> addBarrier(Group& parent, Point topCentre, Size size, Filter filter, double density, double bounce) {
    const auto barrier = parent.add<Rectangle>(topCentre.x, topCentre.y, size.width, size.height);
    // With the anchor on the top edge, a barrier at y 500 with height 100 reaches from 500 down to
    // 600, and things come to rest at 500.
    barrier->anchorY = 0;
    barrier->isVisible = false;
    common::addPhBody(
        {.obj = barrier, .isStatic = true, .filter = filter, .density = density, .friction = 1, .bounce = bounce});
    return barrier;
}

void placeBehind(DisplayObject& obj, DisplayObject& reference) {
    placeBeside(obj, reference, common::Reorder::Bef);
}

void placeInFrontOf(DisplayObject& obj, DisplayObject& reference) {
    placeBeside(obj, reference, common::Reorder::Aft);
}

}  // namespace romp
