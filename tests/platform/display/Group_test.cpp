/*
 * Nests groups and shapes under mirrors, turns and anchors, and checks that points, bounds, drawn
 * pixels and taps agree on where things are. Further tests cover what a group's bounds take in and
 * how inserting changes the tree.
 */
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/display/render/Bitmap.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

MATCHER_P(IsAt, point, "") {
    return distance(arg, point) < 1e-6;
}

MATCHER_P(Spans, box, "") {
    *result_listener << arg.xMin << ", " << arg.yMin << " to " << arg.xMax << ", " << arg.yMax;
    return distance({arg.xMin, arg.yMin}, {box.xMin, box.yMin}) + distance({arg.xMax, arg.yMax}, {box.xMax, box.yMax}) <
           1e-6;
}

using GroupTest = test::RuntimeTest;

TEST_F(GroupTest, PointsPixelsAndTouchesAgreeThroughAMirroredRotatedChain) {
    const auto body = stage.addGroup({1000, 700});
    body->scale(-2, 1);
    const auto arm = body->addGroup({100, 0});
    arm->rotation = 450;
    arm->yScale = -1;
    const auto hand = arm->add<Rectangle>(200, 30, 100, 40);
    hand->anchorX = 0;
    hand->onTap([&](const TapEvent&) { return diary.push_back("tap"), true; });

    // The arm points down; its two mirrors and the turn leave the hand's 30 units going left, at double length.
    EXPECT_THAT(hand->localToContent(), IsAt(Point{740, 950}));
    // Local points count from the middle of the rectangle, though its anchor is the left edge. So
    // 50, 20 is 300, 50 in the arm, then 100 + 50 = 150, 300 in the body, then 1000 - 2 * 150 =
    // 700, 700 + 300 = 1000.
    EXPECT_THAT(hand->localToContent({50, 20}), IsAt(Point{700, 1000}));
    EXPECT_THAT(hand->contentToLocal({780, 900}), IsAt(Point{-50, -20}));
    EXPECT_THAT(body->contentBounds(), Spans(Bounds{700, 900, 780, 1000}));
    // The group's own scale is left out: 80 units on the stage are 80 / 2 = 40 here.
    EXPECT_NEAR(body->width(), 40, 1e-6);
    EXPECT_NEAR(body->height(), 100, 1e-6);

    const Bitmap picture = runtime.display().capture();
    // Two points lie 3 units inside opposite corners, and the other four lie 3 units beyond one
    // side each.
    for (const auto& [x, y] : {std::pair{703, 903}, {777, 997}, {697, 950}, {783, 950}, {740, 897}, {740, 1003}}) {
        const bool isInside = hand->contentBounds().contains({1.0 * x, 1.0 * y});
        diary.clear();
        player.tap({1.0 * x, 1.0 * y});
        EXPECT_EQ(diary.size(), isInside ? 1u : 0u) << x << ", " << y;
        EXPECT_EQ(picture.at(x, y).r, isInside ? 255 : 0) << x << ", " << y;
    }
}

TEST_F(GroupTest, BoundsDoNotSwellWithEachTurnOfAChain) {
    const auto wheel = stage.addGroup({500, 500});
    const auto spoke = wheel->addGroup();
    spoke->rotation = 45;
    const auto seat = spoke->addGroup();
    seat->rotation = -45;
    seat->add<Rectangle>(0, 0, 200, 20)->isVisible = false;
    seat->addGroup({900, 900});
    // Boxing the rectangle anew at each turn would give 220: a square of (200 + 20) * 0.707 =
    // 155.6 after the first, and 155.6 * 1.414 after the second. The hidden rectangle counts; the
    // empty group does not.
    EXPECT_NEAR(wheel->height(), 20, 1e-6);
    EXPECT_THAT(spoke->contentBounds(), Spans(Bounds{400, 490, 600, 510}));

    // A container measures what it clips to, however it is turned.
    const auto window = stage.add<Container>(100, 50);
    window->add<Rectangle>(0, 0, 900, 900);
    window->rotation = 90;
    EXPECT_THAT(window->contentBounds(), Spans(Bounds{-25, -50, 25, 50}));
}

TEST_F(GroupTest, TheAnchorCountsOnlyWithAnchorChildrenAndIsNotClamped) {
    const auto group = stage.addGroup({1000, 1000});
    group->add<Rectangle>(300, 0, 200, 100);
    group->setAnchor(1.5, 0);
    EXPECT_THAT(group->contentBounds(), Spans(Bounds{1200, 950, 1400, 1050}));
    group->anchorChildren = true;
    // The child spans 200 to 400, so anchor 1.5 is the point 200 + 1.5 * 200 = 500. That point
    // moves to 1000, which puts the left edge at 700; an anchor clamped to 1 would give 800.
    EXPECT_THAT(group->contentBounds(), Spans(Bounds{700, 1000, 900, 1100}));
}

TEST_F(GroupTest, InsertingKeepsCoordinatesAndNeverMakesALoop) {
    const auto outer = stage.addGroup({100, 100});
    const auto inner = outer->addGroup();
    const auto box = stage.add<Rectangle>(7, 8, 10, 10);
    // Places count from 1, so box goes in before inner. Its 7, 8 stays as it is but now counts
    // from outer.
    outer->insert(1, box);
    EXPECT_THAT(outer->children(), ElementsAre(box, inner));
    EXPECT_EQ(box->position(), (Point{7, 8}));

    inner->insert(outer);
    EXPECT_EQ(outer->parent(), &stage);
    EXPECT_EQ(player.errors().size(), 1u);
}

}  // namespace
}  // namespace romp
