/*
 * Builds shapes that receive touches. createButton picks a shape, sets its look and attaches the
 * handlers it was given. createObjectGroupWithDummyArea builds on it, laying an enlarged hit area
 * beneath an object inside a new group.
 */
#include "toolkit/widgets/buttons.h"

#include "toolkit/common/bodies.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

constexpr double kBareAreaSize = 50;

// When both flags are set, the rectangle wins over the polygon.
Ref<Shape> createShape(Group& parent, const ButtonParams& p) {
    if (p.rect) return parent.add<Rectangle>(p.x, p.y, p.w, p.h);
    if (p.poly) return parent.add<Polygon>(p.x, p.y, toPoints(p.verticles));
    return parent.add<Circle>(p.x, p.y, p.size);
}

}  // namespace

Ref<Shape> createButton(Group& insertTo, const ButtonParams& p) {
    const auto button = createShape(insertTo, p);
    button->alpha = p.alpha;
    button->setAnchor(p.anchorX, p.anchorY);
    button->isHitTestable = p.isHitTestable;
    if (p.touch) button->onTouch(p.touch);
    if (p.tap) button->onTap(p.tap);
    if (p.manualAddTouch) button->hasTL = false;
    if (p.manualAddTap) button->hasTapL = false;
    return button;
}

Ref<Group> createObjectGroupWithDummyArea(const GroupRef& insertTo, const DummyAreaParams& p) {
    Size size{kBareAreaSize, kBareAreaSize};
    if (p.obj) {
        size = {2 * ws(p.obj) * p.wRatio, 2 * hs(p.obj) * p.hRatio};
    } else {
        mOut(insertTo->runtime(), "WARNING: In M.createObjectGroupWithDummyArea obj is nil.");
    }
    const auto group = insertTo->addGroup();
    const auto area = createButton(
        *group,
        {.rect = !p.isCircle, .w = size.width, .h = size.height, .size = size.width / 2, .isHitTestable = true});
    // The circle takes its radius from the width, so the height is fitted by scaling. An object 40
    // by 20 with both ratios 1 gets an 80 by 40 area: radius 40, yScale 0.5. The width check
    // avoids dividing by zero.
    if (p.isCircle && size.width > 0) area->yScale = size.height / size.width;
    area->isVisible = p.showArea;
    group->insert(p.obj);
    return group;
}

}  // namespace romp::common
