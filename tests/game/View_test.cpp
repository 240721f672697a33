/*
 * Checks how the layers of a view follow a focus, how zoom and bounds limit it, how objects change
 * layers and how shakes end. Layers move against the camera: a camera at x 3024 on a screen with
 * its middle at 1024 puts layer 1 at -2000. The tests read such positions directly.
 */
#include "game/View.h"

#include "support/RuntimeTest.h"

namespace romp {
namespace {

using ViewTest = test::RuntimeTest;

TEST_F(ViewTest, LayersGlideToTheFocusByDampingAndParallax) {
    View view(stage, 3, CameraAxis::X);
    view.setParallax({{1, 1}, {0.5, 0.5}, {0, 0}, {9, 9}});
    view.damping = 10;
    view.snapWhenFocused = false;
    const auto walker = view.layer(1).addGroup({2024, 5000});
    view.setFocus(walker)->cameraFocusOffX = 1000;
    view.track();
    // Tracking twice must not move the view twice in a tick. With damping 10 one step covers a
    // tenth of the way to -2000, which is -200; a second step would make it -380.
    view.track();
    player.tick();
    EXPECT_DOUBLE_EQ(view.layer(1).x, -200);
    view.snap();
    EXPECT_EQ(view.layer(2).position(), (Point{-1000, 0}));
    EXPECT_EQ(view.layer(3).x, 0);
    EXPECT_EQ(view.getX(), 3024);

    view.setFocus();
    walker->x = 0;
    player.wait(500);
    EXPECT_EQ(view.getX(), 3024);
}

TEST_F(ViewTest, BoundsFollowTheZoomAndAnAbsentLimitNeverBinds) {
    View view(stage, 1);
    const auto shownFor = [&](double scale, CameraBounds bounds, double x) {
        view.group()->xScale = view.group()->yScale = scale;
        view.setBounds(bounds);
        view.toPoint(x, -777);
        const Point shown = view.layer(1).contentToLocal({1024, 768});
        EXPECT_NEAR(shown.y, -777, 1e-6);
        return std::round(shown.x);
    };
    // At zoom 2 the limits 1000 and 3000 widen to 500 and 3500. At 0.4 the view no longer fits
    // between them and rests at their middle, 2000.
    EXPECT_EQ(shownFor(2, {1000, 3000}, 0), 500);
    EXPECT_EQ(shownFor(2, {1000, 3000}, 9000), 3500);
    EXPECT_EQ(shownFor(0.4, {1000, 3000}, 0), 2000);
    EXPECT_EQ(shownFor(0.4, {.xMin = 1000}, 9000), 9000);
    EXPECT_EQ(shownFor(0.4, {}, -9000), -9000);
}

TEST_F(ViewTest, ObjectsMoveBetweenAppendedAndPrependedLayers) {
    View view(stage, 2);
    view.prependLayer();
    const auto object = stage.addGroup();
    view.add(object, 1);
    view.forward(*object);
    // Already on the front layer, the object stays there. The prepended layer is child 1, so layer
    // 2 is child 3.
    view.forward(*object);
    EXPECT_EQ(object->parent(), view.group()->child(3).get());
    view.toCameraBack(*object);
    EXPECT_EQ(object->parent(), view.group()->child(1).get());
    EXPECT_EQ(view.layerCount(), 2);
}

TEST_F(ViewTest, ACountedShakeEndsAtRestAndAnEndlessOneOnlyWhenStopped) {
    View view(stage, 1);
    view.shake({.loops = ShakeParams::kEndless, .onComplete = note("endless")});
    player.wait(5000);
    EXPECT_NE(view.group()->x, 0);
    // Takes the place of the endless shake, whose callback must not run.
    view.shake({.strength = 2.5, .loops = 7, .bothDirections = true, .onComplete = note("counted")});
    player.wait(3000);
    EXPECT_THAT(diary, testing::ElementsAre("counted"));
    EXPECT_EQ(view.group()->position(), Point{});
}

}  // namespace
}  // namespace romp
