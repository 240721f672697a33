#pragma once

#include <span>
#include <vector>

#include "platform/display/Geometry.h"
#include "platform/display/polygons.h"
#include "platform/display/render/Batcher.h"

namespace romp {

struct Paint {
    Material material;
    Tint tint;
};

/// Fills and strokes outlines. Their edges are smoothed by a fringe, one pixel wide, that fades to nothing.
/// `toPixels` places an outline's local points; `toTexture` takes a pixel to its point in the paint's texture.
class ShapePainter {
public:
    explicit ShapePainter(Batcher& batcher) : batcher_(batcher) {}

    /// An upright box has no fringe, so that neighbours meet without a seam.
    void fillBox(const Bounds& box, const Transform& toPixels, const Paint& paint, const Transform& toTexture = {});
    /// Without `triangles` the outline must be convex.
    void fill(std::span<const Point> outline, std::span<const Triangle> triangles, const Transform& toPixels,
              const Paint& paint, const Transform& toTexture = {});
    /// Draws a band, `width` local units wide, centred on the path.
    void stroke(std::span<const Point> path, bool closed, double width, const Transform& toPixels, const Paint& paint);

    /// The outline of a box with round corners, as fine as its size on screen needs. Valid until the next call.
    std::span<const Point> roundedBox(const Bounds& box, double radius, const Transform& toPixels);

private:
    /// A point of a path in pixels, and the step that moves both of its edges one pixel to their left.
    struct Corner {
        Point at;
        Point side;
    };
    /// A line that runs beside the path.
    struct Rail {
        double offset;
        Tint tint;
    };

    void trace(std::span<const Point> path, bool closed, const Transform& toPixels);
    void addBand(bool closed, const Material& material, Rail from, Rail to, const Transform& toTexture = {});

    Batcher& batcher_;
    // Kept between frames for their capacity.
    std::vector<Point> outline_;
    std::vector<Corner> corners_;
};

}  // namespace romp
