/*
 * Places a shadow picture under an object and shrinks and hides it with the object's height. The
 * ground line sets y once, while each update sets scale, alpha and x from the object.
 */
#include "graphics/Shadow.h"

#include "toolkit/common.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;
/// An object this far above the ground casts no shadow.
constexpr double kVanishingGap = 400;

}  // namespace

// Members are initialised in the header's order: normalAlpha must read the picture before it is
// moved into graphic_, and normalScale_ must come after that move.
Shadow::Shadow(ShadowParams params)
    : offX(params.offX),
      offY(params.offY),
      normalAlpha(params.normalAlpha.value_or(params.shadow->alpha)),
      sizeForShadow(params.sizeForShadow),
      graphic_(std::move(params.shadow)),
      normalScale_{graphic_->xScale, graphic_->yScale} {
    if (params.groundY) setShadowGroundY(*params.groundY);
    if (params.obj) setShadowObj(std::move(params.obj));
    graphic_->transitions.cancelAll();
    graphic_->alpha = 0;
}

void Shadow::setShadowObj(Ref<DisplayObject> obj) {
    obj_ = std::move(obj);
    graphic_->x = obj_->x + offX;
}

void Shadow::setShadowGroundY(double groundY) {
    groundY_ = groundY;
    // With ground 600, height 100, scale 1 and no offset, y is 580. A later change of offY shows
    // at the next call.
    graphic_->y = groundY - 0.2 * graphic_->height() * normalScale_.y + offY;
}

std::optional<double> Shadow::updateShadow() {
    if (!obj_) {
        common::mOut(graphic_->runtime(), "ERROR: in X.updateShadow shadow.obj is nil.");
        return std::nullopt;
    }
    const double size = sizeForShadow ? *sizeForShadow : obj_->xScale * obj_->width();
    const double gap = std::abs(groundY_ - (obj_->y + size / 2));
    if (gap >= kVanishingGap) {
        graphic_->alpha = 0;
        return gap;
    }
    // An object of size 80 at y 360 over ground 600 has a gap of 200, which gives a factor of
    // 0.55.
    const double factor = std::lerp(1.0, 0.1, gap / kVanishingGap);
    graphic_->xScale = normalScale_.x * factor;
    graphic_->yScale = normalScale_.y * factor;
    graphic_->alpha = obj_->alpha * normalAlpha;
    graphic_->x = obj_->x + offX;
    return gap;
}

void Shadow::hideShadow() {
    common::gradualAlpha({.obj = graphic_, .v1 = 0, .dur = 150, .transIndex = kAlphaSlot});
}

}  // namespace romp
