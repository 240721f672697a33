/*
 * Looks a statue piece up by id in a constant table and hands its outline back as body data with
 * one shape for each polygon. A hollow outline can't be one convex shape, so it is cut into
 * several that share edges: the second and third polygons of statue_feetright both hold the edge
 * from (-155, 203) to (106, 120). Move a shared corner in each polygon that uses it, or a gap
 * opens between them.
 */
#include "levels/natives/stations/statueShapes.h"

#include <algorithm>
#include <initializer_list>

namespace romp::natives {
namespace {

// The nested lists don't own their numbers. They last because kShapes is brace-initialised at
// namespace scope, which keeps the arrays behind them alive as long as the table.
struct PieceShapes {
    std::string_view id;
    std::initializer_list<std::initializer_list<double>> polygons;
};

// Each polygon is a flat list x1, y1, x2, y2, ... of at most eight corners.
const PieceShapes kShapes[] = {
    {"statue_feetright",
     {{-15, -103, -158, 3, -160, -151, -138, -226, -11, -216},
      {163, -65, 158, 24, 106, 120, -155, 203, -161, 159, -129, 18, 63, -83, 131, -100},
      {-155, 203, 106, 120, 103, 226},
      {63, -83, -129, 18, -158, 3, -15, -103}}},
    {"statue_feetleft",
     {{135, -227.5, 136, -150.5, 133, -64.5, -22, -99.5, -19, -218.5},
      {133, -64.5, 136, -150.5, 163, -107.5},
      {-128, -119.5, -82, -88.5, -184, 35.5, -205, -95.5},
      {171, 80.5, 118, 202.5, -134, 114.5, -184, 35.5, -82, -88.5, -22, -99.5, 133, -64.5, 195, -18.5},
      {118, 202.5, 171, 80.5, 175, 167.5},
      {-134, 114.5, 118, 202.5, -133, 227.5}}},
    {"statue_armright",
     {{68.5, -83.5, 75.5, 128.5, -47.5, -55.5, -70.5, -102.5, 3.5, -158.5},
      {-24.5, 126.5, -64.5, -4.5, -47.5, -55.5, 75.5, 128.5, 8.5, 153.5}}},
    {"statue_armleft",
     {{74, -100.5, 39, -57.5, -66, -82.5, -1, -160.5},
      {-70, 123.5, -66, -82.5, 39, -57.5, 68, 1.5, 30, 129.5, -6, 155.5}}},
    {"statue_torso",
     {{214, 46, 105, 98, -110, 98, -226, 41, -16, -136, 229, -150, 323, -41},
      {-232, -151, -16, -136, -226, 41, -323, -36},
      {-101, 136, -110, 98, 105, 98, 102, 136}}},
    {"statue_headtop",
     {{-206.5, 125, -164.5, 95, -124.5, 146, -166.5, 166, -203.5, 167},
      {169.5, 167, 135.5, 146, 164.5, 94, 206.5, 123, 204.5, 166},
      {164.5, 94, 135.5, 146, -124.5, 146, -164.5, 95, -144.5, -155, -9.5, -168, 145.5, -154}}},
    {"statue_headbot",
     {{218.5, 71, 101.5, 83, -115.5, 82, -141.5, -80, -9.5, -93, 155.5, -77, 237.5, -37, 250.5, 20},
      {-115.5, 82, -217.5, 73, -251.5, 18, -238.5, -35, -141.5, -80}}},
};

}  // namespace

BodyData statueBodyData(std::string_view id) {
    const auto* found = std::ranges::find(kShapes, id, &PieceShapes::id);
    // The fallback is whichever entry stands last, now statue_headbot, so new pieces go in before
    // it.
    const PieceShapes& piece = found == std::end(kShapes) ? kShapes[std::size(kShapes) - 1] : *found;
    BodyData data;
    // statue_torso has three polygons, so its data gets three shapes.
    for (const auto& polygon : piece.polygons)
        data.shapes.push_back({.shape = Vertices(polygon)});
    return data;
}

}  // namespace romp::natives
