#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Group.h"

namespace romp {

class Sheet;
class Toolkit;

enum class GroundType { Sand, Rock };

/// "sand" or "rock", as in the names of the step sounds.
std::string_view nameOf(GroundType ground);

enum class ShadowType { Sand, Grey };

struct ShadowLook {
    /// The size as drawn, under either art set; the frame's own when absent.
    std::optional<double> w;
    std::optional<double> h;
    ShadowType type = ShadowType::Sand;
    double alpha = 0.7;
};

struct ChestShadowParams {
    /// A plain one is made when this is null.
    Ref<DisplayObject> shadow;
    Ref<DisplayObject> chest;
    /// Where the chest will come to rest, if not where it is.
    std::optional<double> finalY;
    double offY = 0;
    double xSc = 1;
    double ySc = 1;
    /// The alpha that a given shadow fades up from: that which it was made with, 1 when absent. One made here starts
    /// from its own.
    std::optional<double> initAlpha;
};

/// The sheet that all levels share, and the small pictures made from it. Each is put in front of `parent`.
class CommonGraphics {
public:
    explicit CommonGraphics(Toolkit& toolkit);
    ~CommonGraphics();

    Ref<DisplayObject> getCommonGraphic(Group& parent, std::string_view id, Point position = {}) const;
    Ref<DisplayObject> createSlingRock(Group& parent) const;

    /// A patch of shade at scale 1. `Shadow` makes one follow a moving object.
    Ref<DisplayObject> createShadowGraphic(Group& parent, const ShadowLook& look = {}) const;
    /// Lays a shadow just behind a chest and fades it in.
    Ref<DisplayObject> createChestShadow(const ChestShadowParams& params) const;

private:
    std::unique_ptr<Sheet> sheet_;
};

}  // namespace romp
