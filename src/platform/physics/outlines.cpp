/*
 * Draws the fixtures of the physics bodies as coloured lines in a group on the stage. The group is
 * thrown away and built afresh on each call, so the lines show the bodies as they stood then.
 */
#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/physics/World.h"

namespace romp {
namespace {

// One corner every 15 degrees.
constexpr int kCircleCorners = 24;
constexpr double kOutlineWidth = 4;

/// In the body's coordinates, in metres.
std::vector<b2Vec2> outlineOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    // A shape that is not a polygon is read as a circle.
    const auto& circle = static_cast<const b2CircleShape&>(shape);
    std::vector<b2Vec2> corners;
    for (int i = 0; i < kCircleCorners; ++i) {
        corners.push_back(circle.m_p + circle.m_radius * b2Rot(2 * b2_pi * i / kCircleCorners).GetXAxis());
    }
    return corners;
}

Color colorOf(const Body& body) {
    // Being inactive outweighs the type: an inactive static body is grey, not green.
    if (!body.isActive()) return Color::grey(0.5);
    if (body.type() != BodyType::Dynamic) return {0.3, 0.9, 0.3};
    return body.isAwake() ? Color{1, 0.5, 0.1} : Color::grey(0.8);
}

}  // namespace

void Physics::showOutlines(Group& stage) {
    // Comes before the test of the mode, so that going back to Normal clears the old lines.
    if (outlines_) std::exchange(outlines_, nullptr)->removeSelf();
    if (drawMode_ == DrawMode::Normal || bodyCount() == 0) return;
    outlines_ = stage.addGroup();
    if (drawMode_ == DrawMode::Debug) {
        const Bounds area = stage.runtime().display().visibleArea();
        // Added before the lines, so it covers the picture but lies beneath them.
        outlines_->add<Rectangle>(area.centre().x, area.centre().y, area.width(), area.height())->fill = Color::grey(0);
    }
    world_->forEachBody([this](Body& body) {
        const Group* parent = body.object_.parent();
        const Transform toContent = parent ? parent->contentTransform() : Transform{};
        // Takes a corner from the body's metres to world metres, then to the units of the object's
        // parent, then to content coordinates.
        const auto place = [&](b2Vec2 p) { return toContent.apply(toPoint(body.synced().GetWorldPoint(p), scale_)); };
        for (const b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const auto corners = outlineOf(*fixture->GetShape());
            // Starting at the last corner closes the outline: with four corners the line runs 3,
            // 0, 1, 2, 3.
            const auto line = outlines_->add<Line>(place(corners.back()), place(corners.front()));
            for (size_t i = 1; i < corners.size(); ++i)
                line->append(place(corners[i]));
            line->stroke = colorOf(body);
            line->strokeWidth = kOutlineWidth;
        }
    });
}

}  // namespace romp
