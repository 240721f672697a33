/*
 * Turns constant lists of traced points into the collision shapes of the ship, the rocks and the
 * wreck. An outline is a flat list of x, y pairs, and an object is a group of such outlines, one
 * polygon each. The tables themselves stay as they are: shifted copies the points into a new
 * BodyData and adds the shift on the way, and the public functions differ in how they choose the
 * outlines and the shift.
 */
#include "levelkits/sea/shapes.h"

#include <algorithm>
#include <span>

namespace romp {
namespace {

using Outline = std::span<const double>;

// One rock's outlines with the shifts that fit them to its picture. The span owns nothing, so it
// must point at the constant arrays here, which last as long as the program.
struct Traced {
    double shiftX;
    /// The shift down for a low and for a high rock.
    double shiftYLow;
    double shiftYHigh;
    std::span<const Outline> outlines;
};

// Gives one shape per outline, in the same order. The points are read in pairs, so an outline
// needs an even number of values, or the last read would run past its end.
BodyData shifted(std::span<const Outline> outlines, double dx, double dy) {
    BodyData data;
    for (const Outline outline : outlines) {
        Vertices& vertices = data.shapes.emplace_back().shape;
        for (size_t i = 0; i < outline.size(); i += 2) {
            vertices.push_back(outline[i] + dx);
            vertices.push_back(outline[i + 1] + dy);
        }
    }
    return data;
}

BodyData shifted(const Traced& traced, CourseType type) {
    return shifted(traced.outlines, traced.shiftX, type == CourseType::RockH ? traced.shiftYHigh : traced.shiftYLow);
}

// The largest of the hull's polygons. The other three join it along an edge and repeat both
// corners of that edge, as 25.5, -70.5 and -176.5, 102.5 in kShip2. A corner that moves has to
// move in each list that names it, or a gap or overlap appears. The rocks in several parts share
// corners likewise.
constexpr double kShip1[] = {191.5, 23.5,  176.5,  99.5,  73.5, 206.5, 0.5,   221.5,
                             -70.5, 208.5, -176.5, 102.5, 25.5, -70.5, 163.5, -66.5};
constexpr double kShip2[] = {-84.5, -57.5, 25.5, -70.5, -176.5, 102.5, -189.5, 31.5, -183.5, -16.5};
constexpr double kShip3[] = {73.5, 206.5, 176.5, 99.5, 135.5, 165.5};
constexpr double kShip4[] = {-176.5, 102.5, -70.5, 208.5, -134.5, 166.5};
constexpr Outline kShip[] = {kShip1, kShip2, kShip3, kShip4};
// The hull sits a little lower in the water than its picture.
constexpr double kShipShiftY = -35;

constexpr double kSea1a[] = {-115, -162, 51, -113, 147, 30, 152, 300, -153, 300};
constexpr double kSea1b[] = {3, -249, 51, -113, -115, -162, -92, -212, -55, -250};
constexpr double kSea2a[] = {-4,   -259.5, 151,  -104.5, 176,  64.5,   129, 500,
                             -148, 500,    -174, 64.5,   -143, -134.5, -79, -243.5};
constexpr double kSea2b[] = {151, -104.5, -4, -259.5, 72, -235.5};
constexpr double kSea3a[] = {-162.5, 400, -145.5, -19.5, -78.5, -74.5, 76.5, -185.5, 104.5, -79.5, 113.5, 400};
constexpr double kSea3b[] = {14.5, -204.5, 76.5, -185.5, -78.5, -74.5, -57.5, -184.5};
constexpr double kSea4[] = {-130, -110, -35, -250, 36, -243, 135, -103, 155, 22, 149, 400, -155, 400};
constexpr Outline kSea1[] = {kSea1a, kSea1b};
constexpr Outline kSea2[] = {kSea2a, kSea2b};
constexpr Outline kSea3[] = {kSea3a, kSea3b};
constexpr Outline kSea4s[] = {kSea4};
// The fourth kind pairs its shifts the other way round.
constexpr Traced kSeaRocks[] = {
    {0, -240, -230, kSea1},
    {15, -240, -230, kSea2},
    {0, -295, -290, kSea3},
    {0, -230, -240, kSea4s},
};

constexpr double kOct1a[] = {-136, -33, -78, -257, 52, -489, 147, 327, -98, 327};
constexpr double kOct1b[] = {52, -489, -54, -424, -42, -515, 6, -539};
constexpr double kOct1c[] = {-54, -424, -78, -257, -92, -410};
constexpr double kOct1d[] = {52, -489, -78, -257, -54, -424};
constexpr double kOct1e[] = {-78, -257, -136, -33, -120, -239};
constexpr double kOct2a[] = {-113, -229, -61, -255, 144, 338, -107, 337};
constexpr double kOct2b[] = {-65, -542, 109, -381, 144, 338, -101, -382, -102, -532};
constexpr double kOct3[] = {-123, 356, -125, -91, -89, -419, 1, -527, 142, -38, 134, 357};
constexpr Outline kOct1[] = {kOct1a, kOct1b, kOct1c, kOct1d, kOct1e};
constexpr Outline kOct2[] = {kOct2a, kOct2b};
constexpr Outline kOct3s[] = {kOct3};
constexpr Traced kOctopusRocks[] = {
    {7, 50, 40, kOct1},
    {-36, 50, 50, kOct2},
    {-22, 40, 30, kOct3s},
};

constexpr double kWreck4[] = {83, -128, 55, 196, -27, 104, -76, -30, -83, -168};
constexpr double kWreck5a[] = {-61.5, -5, 97.5, -70, 129.5, 45, -7.5, 122, -131.5, 107};
constexpr double kWreck5b[] = {-61.5, -5, -74.5, -132, -0.5, -132, 97.5, -70};
constexpr double kWreck6a[] = {-208, 9, -155, -135, -8, -139, 237, -58, -82, 94, -218, 141};
constexpr double kWreck6b[] = {-155, -135, -208, 9, -240, -83};
constexpr Outline kWreck4s[] = {kWreck4};
constexpr Outline kWreck5[] = {kWreck5a, kWreck5b};
constexpr Outline kWreck6[] = {kWreck6a, kWreck6b};

}  // namespace

BodyData shipShapes() {
    return shifted(kShip, 0, kShipShiftY);
}

BodyData rockShapesSeaRocks(int kind, CourseType type) {
    // Kind 0 takes the first entry and kind 9 the fourth. For kind 1 the point 3, -249 ends up at
    // 3, -489 on a low rock and at 3, -479 on a high one.
    return shifted(kSeaRocks[std::clamp(kind, 1, 4) - 1], type);
}

BodyData rockShapesOctopus(int kind, CourseType type) {
    // Nothing is clamped here, so kind 0 takes the third entry, not the first.
    return shifted(kOctopusRocks[kind == 1 || kind == 2 ? kind - 1 : 2], type);
}

BodyData wreckPieceShapes(int piece) {
    switch (piece) {
        case 4: return shifted(kWreck4s, 0, 0);
        case 5: return shifted(kWreck5, 0, 0);
        case 6: return shifted(kWreck6, 0, 0);
        // An unknown piece gets a record without shapes, so the caller has to allow for an empty
        // list.
        default: return {};
    }
}

}  // namespace romp
