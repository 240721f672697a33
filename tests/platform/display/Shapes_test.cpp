/*
 * Draws shapes in known places and measures the captured frame, by single pixels or by the total
 * area of light. Adding up partly lit edge pixels by their share lets smoothed outlines be
 * compared with exact geometry. Further tests cover blending, concave polygons, repeating patterns
 * and shapes without any area.
 */
#include "platform/display/DisplayTest.h"

#include "platform/display/Image.h"

namespace romp::test {
namespace {

using ShapesTest = DisplayTest;

/// The area drawn in white on black, counting smoothed pixels by their share.
double whiteArea(const Bitmap& frame) {
    double area = 0;
    for (const Pixel pixel : frame.pixels())
        area += pixel.g / 255.0;
    return area;
}

TEST_F(ShapesTest, BlendModesRespectAlpha) {
    // With a backdrop of 102 and a fill of 204, 51, 0, Screen gives 255 * (1 - 0.2 * 0.6) = 224 in
    // red. At half alpha the result is the mean with the backdrop: (224 + 102) / 2 = 163.
    const struct {
        BlendMode mode;
        double alpha;
        Pixel wanted;
    } cases[] = {
        {BlendMode::Normal, 1, rgb(204, 51, 0)},    {BlendMode::Normal, 0.5, rgb(153, 77, 51)},
        {BlendMode::Add, 1, rgb(255, 153, 102)},    {BlendMode::Add, 0.5, rgb(204, 128, 102)},
        {BlendMode::Multiply, 1, rgb(82, 20, 0)},   {BlendMode::Multiply, 0.5, rgb(92, 61, 51)},
        {BlendMode::Screen, 1, rgb(224, 133, 102)}, {BlendMode::Screen, 0.5, rgb(163, 117, 102)},
    };
    addPicture("white.png", 4, 4, kWhite);
    display.background = Color::grey(0.4);
    for (const auto& [mode, alpha, wanted] : cases) {
        stage.removeChildren();
        auto group = stage.addGroup();
        // Alpha is set on the group and the mode on its children, so the expected colours also
        // need alpha to pass down.
        group->alpha = alpha;
        const Ref<DisplayObject> objects[] = {addBox(*group, {100, 100}, 200),
                                              group->add<Image>("white.png", 200, 200)};
        objects[1]->setPosition({400, 100});
        for (const auto& object : objects) {
            object->fill = {0.8, 0.2, 0};
            object->blendMode = mode;
        }
        const Bitmap frame = display.capture();
        EXPECT_THAT(frame.at(100, 100), Looks(wanted)) << static_cast<int>(mode) << " at " << alpha;
        EXPECT_THAT(frame.at(400, 100), Looks(wanted)) << static_cast<int>(mode) << " at " << alpha;
    }
}

TEST_F(ShapesTest, SmoothedShapesCoverTheirTrueArea) {
    // Each shape is removed once measured, so that the next area holds nothing but its own shape.
    const auto areaOf = [&](const Ref<Shape>& shape) {
        const double area = whiteArea(display.capture());
        shape->removeSelf();
        return area;
    };
    constexpr double kPi = std::numbers::pi;
    EXPECT_NEAR(areaOf(stage.add<Circle>(300, 300, 100)), kPi * 100 * 100, 100);
    // Each rounded corner loses the part of a 30 by 30 square outside its quarter circle. Together
    // that is (4 - pi) * 900, about 773.
    EXPECT_NEAR(areaOf(stage.add<Rectangle>(300, 300, 200, 100, 30)), 20000 - (4 - kPi) * 900, 40);

    auto turned = addBox(stage, {300, 300}, 100);
    turned->rotation = 20;
    turned->xScale = -1;
    const Bitmap frame = display.capture();
    EXPECT_GT(std::ranges::count_if(frame.pixels(), [](Pixel p) { return p.g > 40 && p.g < 215; }), 200);
    EXPECT_NEAR(areaOf(turned), 10000, 20);

    auto line = stage.add<Line>(Point{100, 100}, Point{400, 500});
    line->strokeWidth = 12;
    // The ends lie 300 across and 400 down from each other, so the line is 500 long.
    EXPECT_NEAR(areaOf(line), 500 * 12, 30);

    auto ring = stage.add<Circle>(300, 300, 100);
    ring->fill.a = 0;
    ring->strokeWidth = 10;
    // The stroke straddles the radius, from 95 to 105, and pi * (105 * 105 - 95 * 95) equals 2 *
    // pi * 100 * 10.
    EXPECT_NEAR(areaOf(ring), 2 * kPi * 100 * 10, 40);
}

TEST_F(ShapesTest, AConcavePolygonIsCentredDrawnAndHitByItsShapeInEitherWinding) {
    std::vector<Point> horseshoe{{0, 0}, {100, 0}, {100, 200}, {200, 200}, {200, 0}, {300, 0}, {300, 300}, {0, 300}};
    // The points are reversed after the first round, so the second draws the same outline in the
    // other winding.
    for (int winding = 0; winding < 2; ++winding, std::ranges::reverse(horseshoe)) {
        auto polygon = stage.add<Polygon>(500, 500, horseshoe);
        polygon->alpha = 0.5;
        const Bitmap frame = display.capture();
        EXPECT_EQ(polygon->contentBounds().xMin, 350);
        EXPECT_EQ(frame.at(500, 400), kBlack);
        EXPECT_THAT(frame.at(400, 400), Looks(kGrey));
        // The 300 by 300 outline less its 100 by 200 notch leaves 70000. At half alpha, pieces
        // drawn over each other would come out brighter than 128 and raise the sum.
        EXPECT_NEAR(whiteArea(frame), 70000 * 128 / 255.0, 50);
        EXPECT_FALSE(polygon->covers({0, -100}));
        EXPECT_TRUE(polygon->covers({-100, -100}));
        polygon->removeSelf();
    }
}

TEST_F(ShapesTest, APatternRepeatsAndMoves) {
    addPicture("stripes.png", 20, 20, [](int x, int) { return x < 10 ? kRed : kGreen; });
    auto box = addBox(stage, {210, 200}, 400);
    box->setPattern("stripes.png");
    Bitmap frame = display.capture();
    // The tile is centred on the box's centre at 210, so tiles begin at multiples of 20 and 25
    // falls in a red half.
    for (int x = 25; x < 400; x += 20) {
        EXPECT_THAT(frame.at(x, 30), Looks(kRed));
        EXPECT_THAT(frame.at(x + 10, 30), Looks(kGreen));
    }
    // Now a tile begins at the centre itself, which moves the stripes by 10 and puts 25 in a green
    // half.
    box->patternTile = {0, 0, 20, 20};
    EXPECT_THAT(display.capture().at(25, 30), Looks(kGreen));
}

TEST_F(ShapesTest, DegenerateShapesDrawNothing) {
    stage.add<Circle>(100, 100, 0);
    stage.add<Polygon>(100, 100, std::vector<Point>{});
    // These three points lie on one line and enclose nothing.
    stage.add<Polygon>(100, 100, std::vector<Point>{{0, 0}, {50, 50}, {100, 100}});
    stage.add<Line>(Point{50, 50}, Point{50, 50})->strokeWidth = 12;
    stage.add<Circle>(100, 100, 50)->xScale = 0;
    stage.add<Circle>(100, 100, 50)->x = std::nan("");
    stage.add<Container>(std::nan(""), 1e300)->add<Circle>(0, 0, 50);
    EXPECT_EQ(whiteArea(display.capture()), 0);
}

}  // namespace
}  // namespace romp::test
