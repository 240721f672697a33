#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace romp {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A position or an offset in content units; y grows downward.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

struct Size {
    double width = 0;
    double height = 0;
};

/// An upright rectangle.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds centred(Size size) {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    constexpr bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    constexpr bool overlaps(const Bounds& o) const {
        return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
    }
    constexpr Bounds united(const Bounds& o) const {
        return {std::min(xMin, o.xMin), std::min(yMin, o.yMin), std::max(xMax, o.xMax), std::max(yMax, o.yMax)};
    }
};

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color grey(double level, double alpha = 1) { return {level, level, level, alpha}; }
    static constexpr Color bytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point position, double degrees, double xScale, double yScale) {
        if (degrees == 0) return {xScale, 0, 0, yScale, position.x, position.y};
        const double cos = std::cos(toRadians(degrees));
        const double sin = std::sin(toRadians(degrees));
        return {cos * xScale, sin * xScale, -sin * yScale, cos * yScale, position.x, position.y};
    }

    /// Takes the square from (0, 0) to (1, 1) onto a box.
    static constexpr Transform onto(const Bounds& box) { return {box.width(), 0, 0, box.height(), box.xMin, box.yMin}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle round the mapped one.
    Bounds apply(const Bounds& box) const {
        const Point centre = apply(box.centre());
        const double halfW = (std::abs(a) * box.width() + std::abs(c) * box.height()) / 2;
        const double halfH = (std::abs(b) * box.width() + std::abs(d) * box.height()) / 2;
        return {centre.x - halfW, centre.y - halfH, centre.x + halfW, centre.y + halfH};
    }

    /// The factor by which areas grow; negative for a map that mirrors.
    constexpr double determinant() const { return a * d - b * c; }
    /// The factor by which lengths grow, taken over both axes.
    double meanScale() const { return std::sqrt(std::abs(determinant())); }
    /// Whether it neither turns nor shears.
    constexpr bool isUpright() const { return b == 0 && c == 0; }
    /// False when a scale of zero has flattened the plane.
    constexpr bool isInvertible() const { return determinant() != 0; }

    /// The way back; a map that has none sends everything to the origin.
    constexpr Transform inverse() const {
        if (!isInvertible()) return {0, 0, 0, 0, 0, 0};
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    /// `outer * inner` applies `inner` first.
    friend constexpr Transform operator*(const Transform& o, const Transform& i) {
        return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
                o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
    }
};

}  // namespace romp
