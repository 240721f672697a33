#pragma once

#include "platform/display/DisplayObject.h"

namespace romp {

/// A filled outline, white until `fill` is set, with an optional stroke centred on its edge.
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    double strokeWidth = 0;
    Color stroke;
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

    std::optional<Bounds> localBounds() const override;
    bool covers(Point local) const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

/// A chain of straight strokes through points given in the parent's coordinates. Its position is the first point.
class Line : public Shape {
public:
    Line(Runtime& runtime, Point from, Point to);

    void append(Point next);

    std::optional<Bounds> localBounds() const override;
    Point anchorOffset() const override { return {}; }
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace romp
