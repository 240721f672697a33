/*
 * Measures outlines and cuts them into triangles. The sign of one cross product serves two ends:
 * summed over a fan of triangles it gives an outline's area and winding, and at a single corner it
 * tells whether the corner bulges outwards. Triangulation uses the first to walk the corners
 * clockwise and the second to cut off one corner at a time.
 */
#include "platform/display/polygons.h"

#include <numeric>

namespace romp {
namespace {

/// Positive when the way from a over b to c turns clockwise.
double turn(Point a, Point b, Point c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether a corner of a clockwise outline can be cut off without taking any other point with it.
bool isEar(std::span<const Point> outline, const std::vector<size_t>& left, const Triangle& corner) {
    const Point a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A corner on a straight line counts as an ear: its triangle is flat, but cutting it lets the
    // rest go on.
    if (turn(a, b, c) <= 0) return turn(a, b, c) == 0;
    return std::ranges::none_of(left, [&](size_t index) {
        const Point p = outline[index];
        return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
    });
}

}  // namespace

Bounds boundsOf(std::span<const Point> points) {
    if (points.empty()) return {};
    Bounds box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point p : points)
        box = box.united({p.x, p.y, p.x, p.y});
    return box;
}

double signedArea(std::span<const Point> outline) {
    double twice = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        twice += turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

bool encloses(std::span<const Point> outline, Point point) {
    bool inside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        // An end level with the point counts as not above it, so a corner shared by two edges is
        // not crossed twice. Level edges, which would divide by zero below, are skipped.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

std::vector<Triangle> triangulate(std::span<const Point> outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Only the indices are reversed, so the triangles still refer to the caller's outline.
    if (signedArea(outline) < 0) std::ranges::reverse(left);

    std::vector<Triangle> triangles;
    for (size_t i = 0; left.size() >= 3 && i < left.size();) {
        const Triangle corner{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (isEar(outline, left, corner)) {
            triangles.push_back(corner);
            left.erase(left.begin() + i);
            // A cut may turn an earlier corner into an ear, so the search starts over; it ends
            // when a whole pass finds none.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace romp
