#pragma once

#include "platform/display/Geometry.h"

namespace romp {

/// A Point with the operations of a plane vector. The lower-case ones work in place, the capitalised ones answer a new
/// vector.
struct Vector2D : Point {
    constexpr Vector2D() = default;
    constexpr Vector2D(double x, double y) : Point{x, y} {}
    constexpr Vector2D(Point point) : Point(point) {}

    Vector2D copy() const { return *this; }
    double magnitude() const { return std::hypot(x, y); }
    bool equals(Point other) const { return *this == other; }
    double dot(Point other) const { return x * other.x + y * other.y; }
    double dist(Point other) const { return distance(*this, other); }

    void normalize() { *this = Normalize(*this); }
    void limit(double most) { *this = Limit(*this, most); }
    void add(Point other) { *this = Add(*this, other); }
    void sub(Point other) { *this = Sub(*this, other); }
    void mult(double factor) { *this = Mult(*this, factor); }
    void div(double divisor) { *this = Div(*this, divisor); }

    /// A zero vector stays as it is.
    static Vector2D Normalize(Vector2D v) { return v.magnitude() > 0 ? Div(v, v.magnitude()) : v; }
    /// Caps each component from above; the length is not considered.
    static Vector2D Limit(Point v, double most) { return {std::min(v.x, most), std::min(v.y, most)}; }
    static Vector2D Add(Point a, Point b) { return a + b; }
    static Vector2D Sub(Point a, Point b) { return a - b; }
    static Vector2D Mult(Point a, double factor) { return a * factor; }
    static Vector2D Div(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    static double Dist(Point a, Point b) { return distance(a, b); }
};

}  // namespace romp
