/*
 * Compares the sea shapes with a table of expected values. Each row calls a shape function and
 * keeps its result beside the polygon count and first corner it should have. The first test walks
 * that table and also holds every polygon to limits on its size and convexity. The second looks
 * only at the ship, for its greatest y.
 */
#include "levelkits/sea/shapes.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace romp {
namespace {

using T = CourseType;

struct Traced {
    const char* name;
    BodyData data;
    size_t polygons;
    // The first x, y pair of the first polygon. It pins the shift: sea rock 1 expects y -402 low
    // and -392 high at the same x.
    Point firstPoint;
};

std::vector<Traced> allShapes() {
    // Kind 9 expects the same values as the high sea rock 4.
    return {
        {"ship", shipShapes(), 4, {191.5, -11.5}},
        {"sea rock 1 low", rockShapesSeaRocks(1, T::RockL), 2, {-115, -402}},
        {"sea rock 1 high", rockShapesSeaRocks(1, T::RockH), 2, {-115, -392}},
        {"sea rock 2 high", rockShapesSeaRocks(2, T::RockH), 2, {11, -489.5}},
        {"sea rock 3 low", rockShapesSeaRocks(3, T::RockL), 2, {-162.5, 105}},
        {"sea rock 4 low", rockShapesSeaRocks(4, T::RockL), 1, {-130, -340}},
        {"sea rock 4 high", rockShapesSeaRocks(4, T::RockH), 1, {-130, -350}},
        {"sea rock beyond the kinds", rockShapesSeaRocks(9, T::RockH), 1, {-130, -350}},
        {"octopus rock 1 low", rockShapesOctopus(1, T::RockL), 5, {-129, 17}},
        {"octopus rock 2 high", rockShapesOctopus(2, T::RockH), 2, {-149, -179}},
        {"octopus rock 3 high", rockShapesOctopus(3, T::RockH), 1, {-145, 386}},
        {"octopus rock of another kind", rockShapesOctopus(7, T::RockL), 1, {-145, 396}},
        {"wreck piece 4", wreckPieceShapes(4), 1, {83, -128}},
        {"wreck piece 5", wreckPieceShapes(5), 2, {-61.5, -5}},
        {"wreck piece 6", wreckPieceShapes(6), 2, {-208, 9}},
    };
}

/// Whether every turn along the outline goes the same way.
bool isConvex(const Vertices& v) {
    const size_t n = v.size() / 2;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        // Wraps round so the closing corners count too: with n = 4 and i = 3, j is 0 and k is 1.
        const size_t j = (i + 1) % n, k = (i + 2) % n;
        const double cross = (v[2 * j] - v[2 * i]) * (v[2 * k + 1] - v[2 * j + 1]) -
                             (v[2 * j + 1] - v[2 * i + 1]) * (v[2 * k] - v[2 * j]);
        // Three points in a line turn neither way, so they leave the sign as it was.
        if (cross == 0) continue;
        const int turn = cross > 0 ? 1 : -1;
        if (sign != 0 && turn != sign) return false;
        sign = turn;
    }
    return true;
}

TEST(SeaShapes, EachOutlineIsShiftedAsItsKindAndHeightSayAndCanBeABody) {
    for (const Traced& traced : allShapes()) {
        SCOPED_TRACE(traced.name);
        // Must stop the test here, as front() on an empty list is undefined.
        ASSERT_EQ(traced.data.shapes.size(), traced.polygons);
        const Vertices& first = traced.data.shapes.front().shape;
        EXPECT_DOUBLE_EQ(first[0], traced.firstPoint.x);
        EXPECT_DOUBLE_EQ(first[1], traced.firstPoint.y);
        for (const BodyShape& shape : traced.data.shapes) {
            EXPECT_EQ(shape.shape.size() % 2, 0u);
            EXPECT_GE(shape.shape.size(), 6u);
            EXPECT_LE(shape.shape.size(), 16u) << "at most eight corners to a polygon";
            EXPECT_TRUE(isConvex(shape.shape));
        }
    }
    EXPECT_TRUE(wreckPieceShapes(1).shapes.empty());
}

TEST(SeaShapes, TheHullsKeelLiesWhereTheShipRestsOnTheWater) {
    // y grows downward, so the lowest point has the greatest y.
    double lowest = -1e9;
    for (const BodyShape& shape : shipShapes().shapes) {
        for (size_t i = 1; i < shape.shape.size(); i += 2)
            lowest = std::max(lowest, shape.shape[i]);
    }
    EXPECT_DOUBLE_EQ(lowest, 186.5);
}

}  // namespace
}  // namespace romp
