/*
 * Turns each shape's geometry into fills and strokes for the renderer, after asking whether the
 * shape can be seen at all. Rectangles and circles go through one box routine, polygons are cut
 * into triangles for their fill, and lines are stroked as open chains. Closed shapes are filled
 * first, so that the stroke lies over the edge of the fill.
 */
#include "platform/display/Shapes.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Texture.h"
#include "platform/display/render/TextureCache.h"

namespace romp {

struct Shape::Filling {
    Paint paint;
    Transform toTexture;
};

void Shape::setPattern(const std::string& path) {
    Picture picture = runtime().display().textures().load(path);
    pattern_ = std::move(picture.texture);
    patternTile = Bounds::centred(picture.fullSize);
}

Shape::Filling Shape::filling(Renderer& renderer, const DrawState& state) const {
    const GpuTexture* pattern = pattern_ ? pattern_->onGpu(renderer.retiredTextures()) : nullptr;
    Filling filling{Renderer::paint(state, fill, pattern), {}};
    if (pattern) {
        filling.paint.material.repeats = true;
        // The product takes fractions of a tile through local coordinates to the target's, and the
        // inverse leads back. Under an identity transform, a centred tile 64 wide has x = 32 at 1
        // and x = 96 at 2, so the next copy lies between them.
        filling.toTexture = (state.transform * Transform::onto(patternTile)).inverse();
    }
    return filling;
}

bool Shape::canShow(const Renderer& renderer, const DrawState& state) const {
    const Bounds box = *localBounds();
    // Half of the stroke lies outside the edge; taking its whole width errs towards drawing.
    const double reach = strokeWidth;
    return renderer.canShow({box.xMin - reach, box.yMin - reach, box.xMax + reach, box.yMax + reach}, state);
}

void Shape::drawOutline(Renderer& renderer, const DrawState& state, std::span<const Point> outline,
                        std::span<const Triangle> triangles) const {
    if (fill.a > 0) {
        const auto [paint, toTexture] = filling(renderer, state);
        renderer.shapes().fill(outline, triangles, state.transform, paint, toTexture);
    }
    renderer.shapes().stroke(outline, true, strokeWidth, state.transform, Renderer::paint(state, stroke));
}

void Shape::drawBox(Renderer& renderer, const DrawState& state, const Bounds& box, double cornerRadius) const {
    if (!canShow(renderer, state)) return;
    // Only a plain box can skip the outline. Rounded corners need its points, and so does a
    // stroke.
    if (cornerRadius > 0 || strokeWidth > 0) {
        drawOutline(renderer, state, renderer.shapes().roundedBox(box, cornerRadius, state.transform));
    } else if (fill.a > 0) {
        const auto [paint, toTexture] = filling(renderer, state);
        renderer.shapes().fillBox(box, state.transform, paint, toTexture);
    }
}

Rectangle::Rectangle(Runtime& runtime, double x, double y, double width, double height, double cornerRadius)
    : Shape(runtime), size{width, height}, cornerRadius(cornerRadius) {
    setPosition({x, y});
}

void Rectangle::draw(Renderer& renderer, const DrawState& state) const {
    drawBox(renderer, state, Bounds::centred(size), cornerRadius);
}

Circle::Circle(Runtime& runtime, double x, double y, double radius) : Shape(runtime), radius(radius) {
    setPosition({x, y});
}

bool Circle::covers(Point local) const {
    // The corners of the bounding box do not count: with a radius of 10, the point (8, 8) is about
    // 11.3 away and misses.
    return distance(local, {}) <= radius;
}

void Circle::draw(Renderer& renderer, const DrawState& state) const {
    // A square of side 2r whose corners are rounded by r is a circle.
    if (radius > 0) drawBox(renderer, state, *localBounds(), radius);
}

Polygon::Polygon(Runtime& runtime, double x, double y, std::vector<Point> vertices)
    : Shape(runtime), vertices_(std::move(vertices)) {
    setPosition({x, y});
    // Moves the vertices so that their box is centred on the local origin, whatever origin they
    // were given in. A box from (0, 0) to (10, 20) ends up from (-5, -10) to (5, 10).
    const Point centre = boundsOf(vertices_).centre();
    for (Point& vertex : vertices_)
        vertex = vertex - centre;
    bounds_ = boundsOf(vertices_);
}

void Polygon::draw(Renderer& renderer, const DrawState& state) const {
    if (!canShow(renderer, state)) return;
    // The vertices stay as they are after construction, so one cut serves all later frames.
    if (triangles_.empty()) triangles_ = triangulate(vertices_);
    drawOutline(renderer, state, vertices_, triangles_);
}

Line::Line(Runtime& runtime, Point from, Point to) : Shape(runtime), start_(from) {
    setPosition(from);
    strokeWidth = 1;
    append(to);
}

void Line::append(Point next) {
    // Counted from the first point as it was given, not from the present position, so a line that
    // has been moved takes its new points along. From (10, 10), the point (30, 10) is kept as (20,
    // 0).
    points_.push_back(next - start_);
}

std::optional<Bounds> Line::localBounds() const {
    return boundsOf(points_);
}

void Line::draw(Renderer& renderer, const DrawState& state) const {
    if (!canShow(renderer, state)) return;
    renderer.shapes().stroke(points_, false, strokeWidth, state.transform, Renderer::paint(state, stroke));
}

}  // namespace romp
