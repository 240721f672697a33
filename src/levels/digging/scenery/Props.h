#pragma once

#include <span>

#include "platform/display/Group.h"
#include "sheets/Sheet.h"

namespace romp::digging {

/// One row of a layout: a thing that only stands there, with its bottom edge on y.
struct Prop {
    enum class Kind { Shadow, Palm, Rock, Anchor, Shipwreck, Bucket, Barrel };

    Kind kind = Kind::Shadow;
    Point at;
    Point scale{1, 1};
    double rotation = 0;
    int rockType = 1;
    bool hasShadow = false;

    constexpr Prop flipped() const {
        Prop prop = *this;
        prop.scale.x = -scale.x;
        return prop;
    }
    constexpr Prop shaded() const {
        Prop prop = *this;
        prop.hasShadow = true;
        return prop;
    }
};

/// The words in which layouts are written.
namespace prop {
constexpr Prop shadow(double x, double y, double xSc, double ySc) {
    return {Prop::Kind::Shadow, {x, y}, {xSc, ySc}};
}
constexpr Prop palm(double x, double y, double sc = 1) {
    return {Prop::Kind::Palm, {x, y}, {sc, sc}};
}
constexpr Prop rock(int type, double x, double y, double sc = 1) {
    return {Prop::Kind::Rock, {x, y}, {sc, sc}, 0, type};
}
constexpr Prop anchor(double x, double y, double sc, double rotation) {
    return {Prop::Kind::Anchor, {x, y}, {sc, sc}, rotation};
}
constexpr Prop shipwreck(double x, double y, double sc) {
    return {Prop::Kind::Shipwreck, {x, y}, {sc, sc}};
}
constexpr Prop bucket(double x, double y) {
    return {Prop::Kind::Bucket, {x, y}};
}
constexpr Prop barrel(double x, double y, double sc) {
    return {Prop::Kind::Barrel, {x, y}, {sc, sc}};
}
}  // namespace prop

/// The beach's two sheets, and the makers of what stands on the sand. Each puts its object in front in `parent`.
class Props {
public:
    explicit Props(Runtime& runtime);

    const Sheet mainSheet;
    const Sheet rocksSheet;

    /// Centred on `at`.
    Ref<DisplayObject> picture(Group& parent, std::string_view frame, Point at = {}) const;
    /// With its bottom edge on `at`.
    Ref<DisplayObject> standing(Group& parent, std::string_view frame, Point at = {}) const;
    /// Centred on the parent's origin, for whoever places it afterwards.
    Ref<DisplayObject> createShadow(Group& parent, Point scale = {1, 1}) const;

    Ref<DisplayObject> create(Group& parent, const Prop& prop, double offsetX = 0) const;
    /// From back to front.
    void create(Group& parent, std::span<const Prop> layout, double offsetX) const;

private:
    void fillPalm(Group& palm) const;
    void fill(Group& group, const Prop& prop) const;
};

}  // namespace romp::digging
