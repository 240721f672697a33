#pragma once

#include <optional>

#include "platform/display/DisplayObject.h"

namespace romp {

struct ShadowParams {
    /// From `CommonGraphics::createShadowGraphic`; it lies in the same coordinates as the object.
    Ref<DisplayObject> shadow;
    Ref<DisplayObject> obj;
    std::optional<double> groundY;
    double offX = 0;
    double offY = 0;
    /// The picture's present alpha when absent.
    std::optional<double> normalAlpha;
    /// Twice the way from the object's position to its lower edge; its scaled width when absent.
    std::optional<double> sizeForShadow;
};

/// Keeps a shadow on a ground line under an object, smaller the higher the object is. It starts hidden and shows only
/// through `updateShadow`.
class Shadow {
public:
    explicit Shadow(ShadowParams params);

    const Ref<DisplayObject>& graphic() const { return graphic_; }
    double groundY() const { return groundY_; }

    void setShadowObj(Ref<DisplayObject> obj);
    void setShadowGroundY(double groundY);
    /// Answers the gap between the object's lower edge and the ground; nothing, with an error line, without an object.
    std::optional<double> updateShadow();
    void hideShadow();

    double offX;
    double offY;
    double normalAlpha;
    std::optional<double> sizeForShadow;

private:
    Ref<DisplayObject> graphic_;
    Ref<DisplayObject> obj_;
    double groundY_ = 0;
    Point normalScale_;
};

}  // namespace romp
