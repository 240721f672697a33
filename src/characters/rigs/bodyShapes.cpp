/*
 * Builds the polygons of a physics body from outlines placed by hand. getBodyData picks an outline
 * and an offset by character type, and for granny by jump frame as well, then adds the offset to
 * each vertex and multiplies by the scale of the posture's group. The outlines are static, so they
 * are built once and several jump frames share one, each with an offset of its own.
 */
#include "characters/rigs/bodyShapes.h"

#include "characters/Posture.h"

namespace romp {
namespace {

using Outline = std::vector<std::vector<Point>>;

struct PlacedOutline {
    Outline outline{};
    Point offset{};
};

PlacedOutline dufusShape() {
    // Neighbouring polygons share whole edges: (-41, -278) to (90, -328) belongs to the first two.
    // A shared corner has to move in each list that holds it, or a gap or an overlap opens between
    // the pieces.
    static const Outline kHeadAndShoulders{
        {{145, -202}, {-171, -202}, {-41, -278}, {90, -328}, {144, -273}},
        {{28, -340}, {90, -328}, {-41, -278}, {-18, -321}},
        {{-41, -278}, {-171, -202}, {-132, -249}},
    };
    return {kHeadAndShoulders, {15, -320}};
}

PlacedOutline grannyShape(int jumpFrame) {
    // clang-format off
    static const Outline kLeaning{
        {{-70, 209.5}, {-219, 149.5}, {-137, -54.5}, {-31, -157.5}, {127, -74.5}, {151, 73.5}, {123, 233.5}},
        {{-31, -157.5}, {-39, -272.5}, {18, -314.5}, {75, -311.5}, {127, -74.5}},
    };
    static const Outline kCrouching{
        {{-112, -22.5}, {34, -116.5}, {198, -6.5}, {151, 167.5}, {89, 280.5}, {-86, 223.5}, {-215, 139.5}},
        {{34, -116.5}, {40, -229.5}, {105, -258.5}, {150, -253.5}, {198, -6.5}},
    };
    static const Outline kRising{
        {{-32, 211}, {-189, 222}, {-196, -15}, {-126, -147}, {49, -130}, {165, 146}},
        {{-126, -147}, {-179, -256}, {-128, -323}, {-77, -338}, {49, -130}},
    };
    static const Outline kFlying{
        {{73, -236}, {-59, -155}, {-40, -287}, {19, -311}, {87, -304}},
        {{-193, 43}, {-146, -74}, {93, -26}, {137, 89}, {156, 193}, {-4, 241}, {-193, 247}},
        {{93, -26}, {-146, -74}, {-59, -155}, {73, -236}},
    };
    static const Outline kLanding{
        {{-144.5, -40}, {-19.5, -150}, {135.5, -19}, {141.5, 135}, {124.5, 252}, {-53.5, 236}, {-230.5, 175}},
        {{100.5, -219}, {-19.5, -150}, {-19.5, -272}, {61.5, -307}, {111.5, -293}},
        {{135.5, -19}, {-19.5, -150}, {100.5, -219}},
    };
    static const Outline kUpright{
        {{-10.5, 246}, {-180.5, 224}, {-160.5, 59}, {-115.5, -55}, {-48.5, -139}, {119.5, -116}, {160.5, 35},
         {180.5, 224}},
        {{-20.5, -304}, {39.5, -319}, {119.5, -116}, {-48.5, -139}, {-73.5, -251}},
    };
    // clang-format on
    switch (jumpFrame) {
        // Frames may differ by offset alone: 6 and 11 both crouch, at (50, -280) and (20, -290).
        case 5: return {kLeaning, {40, -255}};
        case 6: return {kCrouching, {50, -280}};
        case 11: return {kCrouching, {20, -290}};
        case 12: return {kUpright, {-12, -355}};
        case 13: return {kRising, {0, -440}};
        case 17: return {kFlying, {0, -460}};
        case 18: return {kFlying, {0, -440}};
        case 19: return {kFlying, {0, -410}};
        case 20: return {kLanding, {30, -390}};
        case 21: return {kLeaning, {40, -310}};
        case 22: return {kCrouching, {35, -305}};
        // Frames 7 to 10 and 14 to 16 end up here too, as does the default argument of 0.
        default: return {kUpright, {-12, -320}};
    }
}

}  // namespace

BodyData getBodyData(const Posture& posture, int jumpFrame) {
    PlacedOutline shape;
    // Another type leaves the outline empty, so the loops do not run, the group is not read and
    // the result has no shapes.
    if (posture.type == CharacterType::Dufus) shape = dufusShape();
    if (posture.type == CharacterType::Granny) shape = grannyShape(jumpFrame);
    BodyData data;
    for (const auto& polygon : shape.outline) {
        Vertices& vertices = data.shapes.emplace_back().shape;
        for (const Point vertex : polygon) {
            // Vertices are a flat list, x then y. On granny's frame 5 the first corner is (-70 +
            // 40, 209.5 - 255) = (-30, -45.5), stored at half scale as -15, -22.75.
            vertices.push_back((vertex.x + shape.offset.x) * posture.group->xScale);
            vertices.push_back((vertex.y + shape.offset.y) * posture.group->yScale);
        }
    }
    return data;
}

}  // namespace romp
