/*
 * Checks the smaller widgets and layout helpers by their effects: which taps arrive, where objects
 * land and when callbacks run. The screen is wider than the content, and the visible area runs
 * from x = -256 to 2304 and from y = 0 to 1536. Tests of taps put countTap on an object and ask
 * tapReaches, while tests of tiling read a value of the copies through tile. Misuse of a layout
 * helper is expected to leave an error, which takeErrors hands over, along with a usable result.
 */
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "support/ToolkitTest.h"
#include "toolkit/common/listeners.h"
#include "toolkit/widgets/Curtain.h"
#include "toolkit/widgets/ToastMessage.h"
#include "toolkit/widgets/buttons.h"
#include "toolkit/widgets/layout.h"

namespace romp::common {
namespace {

using testing::DoubleEq;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

class WidgetsTest : public test::ToolkitTest {
protected:
    WidgetsTest() : ToolkitTest({.device = {.pixelWidth = 2560, .pixelHeight = 1536}}) {}

    /// Tiles squares of 200 units, and answers a value of each.
    std::vector<double> tile(RepeatParams p, double DisplayObject::*value = &DisplayObject::x) {
        if (!p.parentGr) p.parentGr = world->addGroup();
        if (!p.getObject) p.getObject = [this](int) { return addBox({}, 200); };
        repeatGraphic(p);
        std::vector<double> values;
        // Reads whatever the group holds, including copies from an earlier call with the same
        // parentGr.
        for (const auto& copy : p.parentGr->children())
            values.push_back((*copy).*value);
        return values;
    }

    bool tapReaches(Point where) {
        // Starting from zero makes the answer concern this tap alone.
        taps = 0;
        player.tap(where);
        return taps > 0;
    }

    int taps = 0;
    DisplayObject::TapHandler countTap = [this](const TapEvent&) { return ++taps; };
};

TEST_F(WidgetsTest, ACurtainSwallowsTapsOnlyWhileItShows) {
    // Left of the content's own x = 0 but still on the wide screen, so a curtain as wide as the
    // content would miss it.
    const Point corner{-250, 5};
    addBox(corner)->onTap(countTap);
    const auto curtain = createHideCurtain(world);
    EXPECT_TRUE(tapReaches(corner));

    bool covered = false;
    curtain->hideContent({.delay = 500, .onComplete = [&] { covered = true; }});
    // The delay of 500 ms is followed by a fade of 500.
    EXPECT_NEAR(msUntil([&] { return covered; }), 1000, 0.01);
    EXPECT_FALSE(tapReaches(corner));

    bool started = false;
    curtain->showContent({.onStart = [&] { started = true; }, .onComplete = [] { FAIL() << "was replaced"; }});
    // Even without a delay, onStart does not run inside the call, so a caller cannot rely on it
    // having happened on return.
    EXPECT_FALSE(started);
    player.wait(100);
    EXPECT_TRUE(started);
    // The instant hide cuts off the running show, whose onComplete must then stay silent through
    // the wait below.
    curtain->hideContent({.instant = true, .onComplete = [] { FAIL() << "an instant fade has no callbacks"; }});
    player.wait(1000);
    EXPECT_EQ(curtain->alpha, 1);
}

TEST_F(WidgetsTest, ACurtainsHeldFadeCallsBackOnlyWhileItsHandleLives) {
    const auto curtain = createHideCurtain(world);
    std::vector<std::string> heard;
    // The text is captured by value because the parameter is gone once note returns. The vector is
    // captured by reference, and outlives held because it is declared first.
    const auto note = [&heard](std::string what) { return [&heard, what] { heard.push_back(what); }; };

    Cue held = curtain->hide({.onStart = note("hide starts"), .onComplete = note("hidden")});
    player.wait(600);
    held = curtain->show({.onStart = note("show starts"), .onComplete = note("shown")});
    player.wait(100);
    // Dropping the handle mid-fade leaves the fade to run on, silently.
    held = {};
    player.wait(600);
    EXPECT_EQ(curtain->alpha, 0);
    { const Cue dropped = curtain->hide({.onComplete = note("dropped")}); }
    player.wait(600);
    EXPECT_EQ(curtain->alpha, 1);
    EXPECT_THAT(heard, ElementsAre("hide starts", "hidden", "show starts"));
}

TEST_F(WidgetsTest, InvisibleButtonsAreHitByTheirShape) {
    createButton(*world, {.x = 200, .y = 200, .alpha = 0, .isHitTestable = true, .tap = countTap});
    EXPECT_TRUE(tapReaches({245, 200}));
    // The hit shape is round: 45 along one axis is inside, but 45 along both is about 64 from the
    // centre and outside.
    EXPECT_FALSE(tapReaches({245, 245}));
    // The triangle's bounding box is centred on the position, so its corner 0, 0 lands at 550,
    // 150. The first tap is at 10, 10 within it; the second, at 90, 90, is past the slanted side.
    createButton(*world, {.poly = true, .x = 600, .y = 200, .verticles = {0, 0, 100, 0, 0, 100}, .tap = countTap});
    EXPECT_TRUE(tapReaches({560, 160}));
    EXPECT_FALSE(tapReaches({640, 240}));

    const auto later =
        createButton(*world, {.rect = true, .x = 900, .y = 200, .anchorY = 1, .tap = countTap, .manualAddTap = true});
    // With anchorY 1 the rectangle stands on y = 200, so this point 95 above is inside it. The tap
    // is lost just because no listener has been added yet.
    EXPECT_FALSE(tapReaches({945, 105}));
    addTapListener(later);
    EXPECT_TRUE(tapReaches({945, 105}));
}

TEST_F(WidgetsTest, ADummyAreaDoublesTheReachOfASmallObject) {
    const auto gem = addBox({}, 20);
    // A mirrored object counts by the size of its scale: 20 * 2 is 40 wide, doubled to 80, which
    // reaches 40 to either side. So 539 hits and 541 misses.
    gem->xScale = -2;
    const auto group = createObjectGroupWithDummyArea(world, {.obj = gem, .hRatio = 3});
    group->setPosition({500, 500});
    group->onTap(countTap);
    EXPECT_TRUE(tapReaches({539, 559}));
    EXPECT_FALSE(tapReaches({541, 500}));
    EXPECT_TRUE(group->child(2) == gem && !group->child(1)->isVisible);
}

TEST_F(WidgetsTest, DistributedObjectsNeverOverlapWhileTheyFit) {
    for (int round = 0; round < 20; ++round) {
        // The answers are centres. The first is beyond 100 + 50, the next at least 50 + 150
        // further on, and the last before 800 - 100. The bounds are strict because every gap has a
        // weight of at least 1.
        const auto x = distributeObjects(runtime, {.xStart = 100, .xEnd = 800, .widths = {100, 300, 200}});
        EXPECT_TRUE(x[0] > 150 && x[1] - x[0] > 200 && x[2] - x[1] > 250 && x[2] < 700);
    }
    // 120 units do not fit into 90, so the outer objects keep to the ends, at 30 and 90 - 30, and
    // overlap. A width of 0 sends both objects to xStart instead.
    EXPECT_THAT(distributeObjects(runtime, {0, 90, {60, 60}}), ElementsAre(30, 60));
    EXPECT_THAT(distributeObjects(runtime, {5, 900, {60, 0}}), ElementsAre(5, 5));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("larger than"), HasSubstr("smaller than")));
}

TEST_F(WidgetsTest, DistributedGapsShareTheFreeSpaceByWholeWeightsFromTheGamesRandomSource) {
    // A copy, taken before the call, so that it repeats the numbers distributeObjects draws
    // without using them up.
    Random draws = runtime.random();
    const auto x = distributeObjects(runtime, {.xStart = 100, .xEnd = 1100, .widths = {100, 200}});
    int weights[3];
    for (int& weight : weights)
        weight = draws.between(1, 1000);
    // Two objects have three gaps, and 1000 - 300 = 700 units are free. Weights of 1, 1 and 5
    // would give 100 per weight, and centres at 250 and 500.
    const double perWeight = 700.0 / (weights[0] + weights[1] + weights[2]);
    const double first = 100 + weights[0] * perWeight + 50;
    EXPECT_THAT(x, ElementsAre(DoubleEq(first), DoubleEq(first + 50 + weights[1] * perWeight + 100)));
}

TEST_F(WidgetsTest, TilesOverlapByTwoUntilTheyAreEnough) {
    EXPECT_THAT(tile({}), ElementsAre(100));
    EXPECT_THAT(tile({.totalTimes = 3}), ElementsAre(100, 298, 496));
    // startX is the centre of the first copy. Two squares overlapping by 2 span exactly 398, so no
    // third is added.
    EXPECT_THAT(tile({.totalWidth = 398, .startX = -50}), ElementsAre(-50, 148));
    // Equal ends make the random gap certain: 200 - 2 + 52 = 250 a step. Two copies span 450,
    // short of 500, so a third follows.
    EXPECT_THAT(tile({.totalWidth = 500, .density = RandomRange{52, 52}}), ElementsAre(100, 350, 600));
    // 13 squares span 13 * 198 + 2 = 2576, enough for the 2560 of the screen; 12 would span 2378.
    EXPECT_EQ(tile({.coverScreenWithSafe = true}).size(), 13u);
    // Alternate flipping completes its last pair, so three copies become four.
    EXPECT_THAT(tile({.totalTimes = 3, .flip = Flip::Alternate}, &DisplayObject::xScale), ElementsAre(1, -1, 1, -1));

    const auto strip = world->addGroup();
    tile({.parentGr = strip, .afterPrevious = true});
    EXPECT_THAT(tile({.parentGr = strip, .afterPrevious = true, .placeInGroup = true}), ElementsAre(-158, 40));
}

TEST_F(WidgetsTest, TilingStopsWhenACopyAddsNoWidth) {
    // An empty group has no width, so adding copies could go on for ever; the second one ends it
    // with an error.
    EXPECT_EQ(tile({.getObject = [&](int) { return world->addGroup(); }, .totalWidth = 1000}).size(), 2u);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("repeatGraphic")));
}

TEST_F(WidgetsTest, AToastStaysItsTimeAndIgnoresMessagesMeanwhile) {
    const auto toast = createToastMessage(world, {.showType = ToastParams::ShowType::Slide});
    toast->show("Ahoy");
    player.wait(2366);
    toast->show("Too soon");
    EXPECT_TRUE(toast->shown() && toast->y == 7 && toast->textObject().text() == "Ahoy");
    // 2366 + 433 = 2799 ms after the first show the toast is gone, so the ignored message did not
    // start its time again.
    player.wait(433);
    EXPECT_TRUE(!toast->shown() && toast->y == -210);

    const auto fading = createToastMessage(world, {.timeOut = 9000});
    fading->show();
    player.wait(1000);
    EXPECT_TRUE(fading->alpha == 1 && fading->y == 7);
    // Ends the toast long before its timeOut of 9000.
    fading->hide(0);
    player.wait(400);
    EXPECT_TRUE(fading->alpha == 0 && fading->y == -210);
}

TEST_F(WidgetsTest, BackgroundsCoverTheVisibleArea) {
    for (const bool flipped : {false, true}) {
        const Bounds box = createBackground(world, flipped)->contentBounds();
        // Two units beyond the visible area on each side, whether flipped or not.
        EXPECT_THAT((std::array{box.xMin, box.yMin, box.xMax, box.yMax}), ElementsAre(-258, -2, 2306, 1538));
    }
    const auto tiled = background_2columns(world, {.image = "navigation/myImages/arrow.png", .w = 1000, .h = 500});
    // Three rows of 500 would reach 1500, short of 1536, so it takes four rows of two.
    EXPECT_EQ(tiled->numChildren(), 8);
    EXPECT_THAT(tiled->contentBounds().width(), DoubleNear(2560, 1e-6));
}

}  // namespace
}  // namespace romp::common
