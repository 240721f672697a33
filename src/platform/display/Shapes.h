#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/polygons.h"

namespace romp {

class Texture;

/// A filled outline, white until `fill` is set, with an optional stroke centred on its edge.
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    double strokeWidth = 0;
    Color stroke;

    /// Fills the shape with a picture that repeats in both directions; `fill` multiplies it.
    void setPattern(const std::string& path);
    /// Where one copy of that picture lies in local coordinates; at first centred, at its full size.
    Bounds patternTile;

protected:
    /// Draws the fill and the stroke of a closed outline; without `triangles` it must be convex.
    void drawOutline(Renderer& renderer, const DrawState& state, std::span<const Point> outline,
                     std::span<const Triangle> triangles = {}) const;
    void drawBox(Renderer& renderer, const DrawState& state, const Bounds& box, double cornerRadius) const;
    bool canShow(const Renderer& renderer, const DrawState& state) const;
    void onRemoved() override { pattern_.reset(); }

private:
    struct Filling;
    Filling filling(Renderer& renderer, const DrawState& state) const;

    Ref<Texture> pattern_;
};

class Rectangle : public Shape {
public:
    Rectangle(Runtime& runtime, double x, double y, double width, double height, double cornerRadius = 0);

    Size size;
    double cornerRadius;

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size); }
    void draw(Renderer& renderer, const DrawState& state) const override;
};

class Circle : public Shape {
public:
    Circle(Runtime& runtime, double x, double y, double radius);

    double radius;

    std::optional<Bounds> localBounds() const override { return Bounds::centred({2 * radius, 2 * radius}); }
    bool covers(Point local) const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

/// A convex or concave polygon whose bounding box is centred on (x, y). Touches hit its shape, not its box.
class Polygon : public Shape {
public:
    Polygon(Runtime& runtime, double x, double y, std::vector<Point> vertices);

    std::optional<Bounds> localBounds() const override { return bounds_; }
    bool covers(Point local) const override { return encloses(vertices_, local); }
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    std::vector<Point> vertices_;
    /// Cut when first drawn: most polygons are invisible hit areas.
    mutable std::vector<Triangle> triangles_;
    Bounds bounds_;
};

/// A chain of straight strokes through points given in the parent's coordinates. Its position is the first point,
/// its colour is `stroke`, and it starts 1 unit wide.
class Line : public Shape {
public:
    Line(Runtime& runtime, Point from, Point to);

    void append(Point next);

    std::optional<Bounds> localBounds() const override;
    Point anchorOffset() const override { return {}; }
    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    Point start_;
    std::vector<Point> points_{Point{}};
};

}  // namespace romp
