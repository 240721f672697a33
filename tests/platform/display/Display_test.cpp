/*
 * Checks how the screen size maps to content units and art, how frames are captured and saved, and
 * how many draw calls a frame takes. Some tests build runtimes of their own to vary the screen;
 * the others use the fixtures and render the stage offscreen.
 */
#include "platform/display/DisplayTest.h"

#include "platform/display/Image.h"

namespace romp::test {
namespace {

// The scale is the smaller of width / 2048 and height / 1536, and spare room is split between both
// sides. 1920 by 1080 gives 1080 / 1536 = 0.703, so 2730.67 units across and a left edge at (2048
// - 2730.67) / 2 = -341.33. Half-size art is in force at 1264 / 2048 = 0.617 but not at 1280 /
// 2048 = 0.625.
TEST(DisplayScreens, TheSizeDecidesVisibleAreaAndArtSet) {
    const struct {
        PixelSize screen;
        double left, top;
        bool isHalfSize;
    } cases[] = {
        {{2048, 1536}, 0, 0, false},     {{1024, 768}, 0, 0, true},       {{1920, 1080}, -341.33, 0, false},
        {{1280, 720}, -341.33, 0, true}, {{1280, 1024}, 0, -51.2, false}, {{1264, 948}, 0, 0, true},
    };
    for (const auto& [screen, left, top, isHalfSize] : cases) {
        SCOPED_TRACE(screen.width);
        Runtime runtime({.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}});
        const Bounds area = runtime.display().visibleArea();
        EXPECT_NEAR(area.xMin, left, 0.01);
        EXPECT_NEAR(area.yMin, top, 0.01);
        EXPECT_NEAR(distance(area.centre(), {1024, 768}), 0, 1e-9);
        EXPECT_EQ(runtime.display().isHalfSize(), isHalfSize);
    }
}

TEST(DisplayScreens, RuntimesDrawSideBySideAndOneAfterTheOther) {
    const auto make = [](Color background) {
        auto runtime = std::make_unique<Runtime>(Backend{.device = {.pixelWidth = 64, .pixelHeight = 48}});
        runtime->display().background = background;
        return runtime;
    };
    auto first = make({1, 0, 0});
    auto second = make({0, 1, 0});
    EXPECT_EQ(first->display().capture().at(0, 0), kRed);
    EXPECT_EQ(second->display().capture().at(0, 0), kGreen);
    EXPECT_EQ(first->display().capture().at(63, 47), kRed);
    first.reset();
    EXPECT_EQ(second->display().capture().at(0, 0), kGreen);
    second.reset();
    EXPECT_EQ(make({0, 0, 1})->display().capture().at(0, 0), kBlue);
}

TEST_F(DisplayTest, AResizedWindowLetterboxesTheVisibleArea) {
    // The frame keeps its 4:3 shape: 384 high makes it 512 wide, with a bar of (1000 - 512) / 2 =
    // 244 on each side.
    EXPECT_EQ(display.contentPoint({244, 0}, {1000, 384}), (Point{0, 0}));
    EXPECT_EQ(display.contentPoint({756, 384}, {1000, 384}), (Point{2048, 1536}));
}

TEST_F(SmallDisplayTest, ASavedPictureIsTheFrameTheRightWayUp) {
    addBox(stage, {0, 0}, 200, {1, 0.5, 0});
    const std::string file = scratch.root.path() + "/shot.png";
    ASSERT_TRUE(display.savePicture(file));
    const Bitmap saved = readPicture(file).value();
    EXPECT_TRUE(saved == display.capture());
    EXPECT_THAT(saved.at(10, 10), Looks(rgb(255, 128, 0)));
    EXPECT_FALSE(display.savePicture(scratch.root.path() + "/no/such/folder.png"));
}

TEST_F(DisplayTest, DrawsThatShareTextureAndBlendAreOneCallAndWhatIsOffScreenIsCulled) {
    addPicture("a.png", 4, 4, kRed);
    addPicture("b.png", 4, 4, kGreen);
    for (int i = 0; i < 50; ++i) {
        stage.addGroup({i * 10.0, 100})->add<Image>("a.png")->alpha = 1 - i / 100.0;
        stage.add<Image>("b.png")->x = 5000;
    }
    display.drawOffscreen();
    EXPECT_EQ(display.drawCalls(), 1);

    stage.add<Image>("a.png")->blendMode = BlendMode::Multiply;
    stage.add<Image>("b.png");
    display.drawOffscreen();
    // The run of normal a.png, the multiplied a.png and the normal b.png on top differ in blend or
    // texture, which makes three calls.
    EXPECT_EQ(display.drawCalls(), 3);
}

TEST_F(DisplayTest, MoreQuadsThanABatchHoldsAreAllDrawn) {
    for (int i = 0; i < 20000; ++i)
        addBox(stage, {i % 200 * 2 + 1.0, i / 200 * 2 + 1.0}, 2);
    // The boxes tile 400 by 200 pixels without overlap, so a lost box would take four white pixels
    // with it.
    EXPECT_EQ(std::ranges::count(display.capture().pixels(), kWhite), 20000 * 4);
}

}  // namespace
}  // namespace romp::test
