#include "levels/seaOctopus/hitShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace romp::seaOctopus {
namespace {

constexpr Point kHead[] = {{-8, 142}, {-217, 7}, {-65, -121}, {50, -194}, {145, 136}};
constexpr Point kLegs[] = {{-150, 344}, {-257, 368}, {-332, 340}, {-360, 161}, {-312, 87}, {-217, 7}, {-8, 142}};
constexpr Point kLegTip[] = {{-360, 161}, {-332, 340}, {-382, 279}};
constexpr std::array<std::span<const Point>, 3> kShapes{kHead, kLegs, kLegTip};

/// How far `p` lies from the segment from `a` to `b`.
double distanceToEdge(Point p, Point a, Point b) {
    const Point edge = b - a;
    const double lengthSquared = edge.x * edge.x + edge.y * edge.y;
    const double t =
        lengthSquared > 0 ? std::clamp(((p.x - a.x) * edge.x + (p.y - a.y) * edge.y) / lengthSquared, 0.0, 1.0) : 0;
    return distance(p, a + edge * t);
}

bool inside(Point p, std::span<const Point> shape) {
    bool in = false;
    for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Point a = shape[i];
        const Point b = shape[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

}  // namespace

std::span<const std::span<const Point>> octopusHitShapes() {
    return kShapes;
}

bool touchesOctopus(Point at, double radius, Point place, double rotation) {
    // Into the octopus's own units: about its place, and turned back.
    const double angle = -rotation * std::numbers::pi / 180;
    const Point d = at - place;
    const Point local{d.x * std::cos(angle) - d.y * std::sin(angle), d.x * std::sin(angle) + d.y * std::cos(angle)};
    for (const std::span<const Point> shape : kShapes) {
        if (inside(local, shape)) return true;
        for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
            if (distanceToEdge(local, shape[j], shape[i]) < radius) return true;
        }
    }
    return false;
}

double throwReach(double octopusAhead) {
    if (octopusAhead > 1000) return 1150;
    if (octopusAhead > 700) return 900;
    return 620;
}

}  // namespace romp::seaOctopus
