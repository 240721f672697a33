/*
 * Turns outlines and paths into quads of pixel vertices for the batcher, doing the smoothing in
 * geometry. A path's points are first placed in pixels, each with a sideways step worked out from
 * its two edges; bands are then laid along the path by scaling that step. Filling adds an inset
 * interior to one such band, while stroking lays three side by side. Outline and corners sit in
 * shared buffers that the next shape overwrites, so one shape must be finished before another
 * begins.
 */
#include "platform/display/render/ShapePainter.h"

namespace romp {
namespace {

constexpr Tint kClear{0, 0, 0, 0};
constexpr double kHalfFringe = 0.5;
/// How many widths the point of a sharp corner may reach out.
constexpr double kMitreLimit = 3;
constexpr int kMaxCornerSegments = 48;

Vertex vertexAt(Point pixel, Tint tint, const Transform& toTexture) {
    const Point uv = toTexture.apply(pixel);
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), tint};
}

/// The unit vector to the left of an edge, as the screen shows it; zero for an edge without length.
Point leftOf(Point from, Point to) {
    const double length = distance(from, to);
    return length > 0 ? Point{to.y - from.y, from.x - to.x} * (1 / length) : Point{};
}

// At a right angle the mean of the unit vectors (0, -1) and (1, 0) is (0.5, -0.5), with a squared
// length of 0.5, so the step is (1, -1) and both edges move by one pixel. The floor of 1/9 keeps
// the step within three pixels at sharp turns. An open end or a repeated point has one zero side
// and takes the other unchanged.
Point mitre(Point before, Point after) {
    if (before == Point{} || after == Point{}) return before + after;
    const Point mean = (before + after) * 0.5;
    return mean * (1 / std::max(mean.x * mean.x + mean.y * mean.y, 1 / (kMitreLimit * kMitreLimit)));
}

Tint faded(Tint tint, double factor) {
    const auto fade = [factor](std::uint8_t value) { return static_cast<std::uint8_t>(value * factor + 0.5); };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(tint.a)};
}

}  // namespace

void ShapePainter::fillBox(const Bounds& box, const Transform& toPixels, const Paint& paint,
                           const Transform& toTexture) {
    const auto outline = roundedBox(box, 0, toPixels);
    // Filling writes to corners_ only, so the outline, which lies in outline_, stays valid
    // meanwhile.
    if (!toPixels.isUpright()) return fill(outline, {}, toPixels, paint, toTexture);
    const auto corner = [&](int i) { return vertexAt(toPixels.apply(outline[i]), paint.tint, toTexture); };
    batcher_.add(paint.material, {corner(0), corner(1), corner(2), corner(3)});
}

void ShapePainter::fill(std::span<const Point> outline, std::span<const Triangle> triangles, const Transform& toPixels,
                        const Paint& paint, const Transform& toTexture) {
    // The determinant turns the sign round for a mirrored transform, so the outside is found as it
    // lies on screen.
    const double area = signedArea(outline) * toPixels.determinant();
    if (area == 0) return;
    // The left of a clockwise outline is its outside.
    const double outward = area > 0 ? kHalfFringe : -kHalfFringe;
    trace(outline, true, toPixels);

    const auto inner = [&](size_t i) {
        return vertexAt(corners_[i].at - corners_[i].side * outward, paint.tint, toTexture);
    };
    // The batcher is given four corners at a time, so a triangle repeats its last point.
    const auto add = [&](size_t a, size_t b, size_t c) {
        batcher_.add(paint.material, {inner(a), inner(b), inner(c), inner(c)});
    };
    for (const auto& [a, b, c] : triangles)
        add(a, b, c);
    // Without triangles a fan from point 0 fills the outline, four points giving (0, 1, 2) and (0,
    // 2, 3).
    for (size_t i = 2; triangles.empty() && i < outline.size(); ++i)
        add(0, i - 1, i);
    addBand(true, paint.material, {-outward, paint.tint}, {outward, kClear}, toTexture);
}

void ShapePainter::stroke(std::span<const Point> path, bool closed, double width, const Transform& toPixels,
                          const Paint& paint) {
    const double pixels = width * toPixels.meanScale();
    if (path.size() < 2 || !(pixels > 0)) return;
    trace(path, closed, toPixels);

    // A line thinner than a pixel grows fainter instead.
    const Tint tint = faded(paint.tint, std::min(pixels, 1.0));
    const double core = std::max(pixels / 2 - kHalfFringe, 0.0);
    const double edge = core + 2 * kHalfFringe;
    addBand(closed, paint.material, {-edge, kClear}, {-core, tint});
    addBand(closed, paint.material, {-core, tint}, {core, tint});
    addBand(closed, paint.material, {core, tint}, {edge, kClear});
}

std::span<const Point> ShapePainter::roundedBox(const Bounds& box, double radius, const Transform& toPixels) {
    radius = std::max(0.0, std::min({radius, box.width() / 2, box.height() / 2}));
    // This many chords stay within a fifth of a pixel of a quarter circle.
    const double wanted = std::ceil(1.25 * std::sqrt(radius * toPixels.meanScale()));
    const int segments = wanted > 0 ? static_cast<int>(std::min<double>(wanted, kMaxCornerSegments)) : 0;
    const Point centres[] = {{box.xMin + radius, box.yMin + radius},
                             {box.xMax - radius, box.yMin + radius},
                             {box.xMax - radius, box.yMax - radius},
                             {box.xMin + radius, box.yMax - radius}};
    outline_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        const Point centre = centres[corner];
        if (segments == 0) {
            outline_.push_back(centre);
            continue;
        }
        // Where two arcs meet, as in a circle, the second supplies the point.
        const bool meetsNext = distance(centre, centres[(corner + 1) % 4]) < 1e-6;
        for (int step = 0; step <= segments - meetsNext; ++step) {
            const double angle = toRadians(180 + 90 * (corner + 1.0 * step / segments));
            outline_.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    return outline_;
}

void ShapePainter::trace(std::span<const Point> path, bool closed, const Transform& toPixels) {
    corners_.clear();
    for (const Point point : path)
        corners_.push_back({toPixels.apply(point), {}});

    Point before = closed ? leftOf(corners_.back().at, corners_.front().at) : Point{};
    for (size_t i = 0; i < corners_.size(); ++i) {
        const size_t next = (i + 1) % corners_.size();
        // The last point of an open path has no edge after it, so its side stays square to the
        // edge before.
        const Point after = closed || next > 0 ? leftOf(corners_[i].at, corners_[next].at) : Point{};
        corners_[i].side = mitre(before, after);
        before = after;
    }
}

void ShapePainter::addBand(bool closed, const Material& material, Rail from, Rail to, const Transform& toTexture) {
    const auto on = [&](const Corner& corner, Rail rail) {
        return vertexAt(corner.at + corner.side * rail.offset, rail.tint, toTexture);
    };
    // An open path of n points gives n - 1 quads, a closed one n, the last leading back to the
    // start. Adding on the left avoids subtracting from an unsigned size that may be zero.
    for (size_t i = 0; i + !closed < corners_.size(); ++i) {
        const Corner& start = corners_[i];
        const Corner& end = corners_[(i + 1) % corners_.size()];
        batcher_.add(material, {on(start, from), on(end, from), on(end, to), on(start, to)});
    }
}

}  // namespace romp
