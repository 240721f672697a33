/*
 * Drives draggable boxes with simulated fingers and checks where they come to rest and which
 * callbacks ran, in which order. The callbacks of the physics drag append words to one shared
 * string, so a whole carry is compared as a sentence such as "began enter1 first ". That piece
 * follows the finger over time, hence the waits and the small tolerances. The simple drag at the
 * end sets positions at once and is compared exactly.
 */
#include "toolkit/controls/Drag.h"

#include "platform/physics/Physics.h"
#include "support/ToolkitTest.h"
#include "toolkit/common.h"
#include "toolkit/controls/SimpleDrag.h"

namespace romp {
namespace {

using common::Axis;

class DragTest : public test::ToolkitTest {
protected:
    /// The piece starts at (300, 300) on screen, in a layer that has been scrolled.
    DragTest() {
        runtime.physics().setScale(380);
        runtime.physics().setGravity({});
        runtime.physics().start();
        world->x = -1000;
        common::addPhBody({.obj = piece, .fixRot = false});
    }

    void makeDrag(DragParams p) {
        p.touchBegan = [this](Point) { calls += "began "; };
        // validPos() is read inside the callback, so the drag must have stored the new region
        // before it reports the entry. The exit gets its region as an argument instead.
        p.enterValidArea = [this] { calls += "enter" + std::to_string(drag->validPos()) + " "; };
        p.exitValidArea = [this](int region) { calls += "exit" + std::to_string(region) + " "; };
        p.touchEnd = [this](bool first) { calls += first ? "first " : "again "; };
        drag = common::addDrag(toolkit, piece, std::move(p));
    }

    Point onScreen() const { return piece->localToContent(); }

    /// Carries the piece slowly to an x on screen and drops it there; answers the callbacks that came.
    std::string carryTo(double x) {
        const Point from = onScreen();
        player.down(from);
        player.slide(from, {x, 300}, 1500);
        // The body trails the finger, so it needs this time to catch up before the drop.
        player.wait(500);
        player.up({x, 300});
        // Empties the log as it is read, so that the next carry is compared on its own.
        return std::exchange(calls, "");
    }

    static ValidRegion band(double screenX1, double screenX2, ValidRegion region = {}) {
        // The layer stands at x = -1000, so screen x 800 is layer x 1800.
        region.x1 = screenX1 + 1000;
        region.x2 = screenX2 + 1000;
        region.y2 = 1000;
        return region;
    }

    Ref<Rectangle> piece = addBox({1300, 300});
    Ref<Drag> drag;
    std::string calls;
};

TEST_F(DragTest, TheRegionThatHoldsThePieceCanBeDrawn) {
    toolkit.settings.drawValRegs = true;
    makeDrag({.valRegs = {band(800, 1000, {.relativeGr = world})}});
    player.down(onScreen());
    player.slide(onScreen(), {900, 300}, 1500);
    ASSERT_EQ(world->numChildren(), 2);
    EXPECT_EQ(world->child(2)->contentBounds().centre(), (Point{900, 500}));
    player.up({900, 300});
    EXPECT_EQ(world->numChildren(), 1);
}

TEST_F(DragTest, AStickyRegionPlacesThePieceUntilItIsTakenAgain) {
    // At 900 both bands hold the piece, and the first in the list wins: enter1, not enter2.
    makeDrag({.valRegs = {band(800, 1000), band(850, 950)}});
    EXPECT_EQ(carryTo(500), "began first ");
    EXPECT_NEAR(onScreen().x, 500, 2);
    EXPECT_TRUE(!drag->corrPos() && piece->body()->isActive() && !piece->body()->isFixedRotation());

    EXPECT_EQ(carryTo(900), "began enter1 first ");
    EXPECT_TRUE(drag->corrPos() && !piece->body()->isActive());
    // The piece still lies in region 1 when it is taken, so the entry is reported once more before
    // the exit. The drop then says "again" because the piece has been placed before.
    EXPECT_EQ(carryTo(300), "began enter1 exit1 again ");
    EXPECT_EQ(drag->validPos(), 0);
}

TEST_F(DragTest, RegionsWithOneIdCountAsOneAndALooseOneIsLeftByTheDrop) {
    // Going from 500 to 700 passes from region 1 to region 2 without a callback, as both are
    // "door"; the exit then names the one that was left last, 2. Region 4 does not stick, so its
    // exit comes with the drop, ahead of the touch end, and the piece does not count as placed.
    makeDrag({.valRegs = {band(400, 600, {.valPosID = "door"}), band(600, 800, {.valPosID = "door"}), band(800, 1000),
                          band(1000, 1400, {.sticks = false})}});
    EXPECT_EQ(carryTo(1200), "began enter1 exit2 enter3 exit3 enter4 exit4 first ");
    EXPECT_FALSE(drag->corrPos() || drag->beenPlacedOnce());
}

TEST_F(DragTest, AForcedReleaseComesOnlyFromAMove) {
    makeDrag({.valRegs = {band(600, 800, {.forceRelease = true})}});
    // The release comes on entering the band at 600, with the touch end ahead of the entry
    // callback. The finger goes on to 1500, but the piece stays short of 700. The next carry
    // starts inside the band and is not cut off, since the entry at the start is no move.
    EXPECT_EQ(carryTo(1500), "began first enter1 ");
    EXPECT_LT(onScreen().x, 700);
    EXPECT_EQ(carryTo(300), "began enter1 exit1 again ");
}

TEST_F(DragTest, ARegionMayLieInAnotherGroupAndAskForARotation) {
    const auto statue = world->addGroup({1250, 250});
    // In the statue's coordinates the piece is at (1300 - 1250, 300 - 250) = (50, 50), the very
    // corner of the region, and the limits count as inside. Once the statue moves 1 to the left,
    // the piece is at 51 and outside.
    makeDrag({.valRegs = {{.x2 = 50, .y2 = 50, .relativeGr = statue, .minRot = 80, .maxRot = 100}}});
    EXPECT_EQ(drag->checkObjValidPos(), 0);
    piece->rotation = 90;
    EXPECT_EQ(drag->checkObjValidPos(), 1);
    statue->x -= 1;
    EXPECT_EQ(drag->checkObjValidPos(), 0);
}

TEST_F(DragTest, TurnsUprightWhenItIsTaken) {
    const struct {
        DragParams params;
        // The target is the nearest equal angle, so that the piece takes the short way: 200 goes
        // on to 360 and 170 back to 0. For a grab angle of 30, 350 turns to 390, which is 40 away,
        // and not to 30. A square grab goes to a multiple of 90, and 45, halfway, goes up.
        double from, to;
    } cases[] = {{{}, 200, 360},
                 {{}, 170, 0},
                 {{.customGrabRot = 30}, 350, 390},
                 {{.squareGrabRot = true}, 45, 90},
                 {{.disableTouchRotAndGrab = true}, 50, 50}};
    for (const auto& c : cases) {
        makeDrag(c.params);
        piece->rotation = c.from;
        player.down(onScreen());
        player.wait(400);
        EXPECT_NEAR(piece->rotation, c.to, 0.01) << c.from;
        player.up(onScreen());
    }
}

TEST_F(DragTest, AGrabPointComesUnderTheFingerAndAnAxisHoldsTheOtherCoordinate) {
    makeDrag({.grabPoint = GrabPoint{40, -40}});
    player.down({290, 310});
    player.slide({290, 310}, {600, 700}, 500);
    player.wait(1000);
    // The grab point is in the piece's own coordinates. With the piece upright, its centre would
    // now be near (560, 740).
    EXPECT_LT(distance(piece->localToContent({40, -40}), {600, 700}), 2);
    player.up({600, 700});

    makeDrag({.axis = Axis::X});
    const double y = piece->y;
    // The finger also travels from the piece's present height to y = 300, so an unchanged y shows
    // that the axis holds it.
    carryTo(900);
    EXPECT_NEAR(onScreen().x, 900, 2);
    EXPECT_NEAR(piece->y, y, 0.5);
}

TEST_F(DragTest, AStartCancelsTweensAndMayLiftThePiece) {
    const auto top = runtime.stage().addGroup({10, 0});
    makeDrag({.keepTransitions = true, .touchGr = top});
    // Both tweens outlast the carry of about two seconds, so one that is no longer active was
    // cancelled and did not simply finish. With keepTransitions the movement is still cancelled,
    // while the fade goes on.
    common::moveXY({.obj = piece, .x = 0, .del = 5000, .transIndex = common::moveXTransIndex});
    common::gradualAlpha({.obj = piece, .v1 = 0.5, .dur = 9000, .transIndex = common::alphaTransIndex});
    carryTo(500);
    EXPECT_EQ(piece->parent(), top.get());
    EXPECT_NEAR(onScreen().x, 500, 2);
    EXPECT_FALSE(common::transActive(piece, common::moveXTransIndex));
    EXPECT_TRUE(common::transActive(piece, common::alphaTransIndex));
}

TEST_F(DragTest, ARefusedStartRunsNoCallback) {
    // The box is 101 wide around screen x 350, so its left edge is at 299.5 and the touch at 300
    // falls just inside it.
    const std::vector<std::weak_ptr<DisplayObject>> corner{addBox({1350, 300}, 101)};
    for (const DragParams& params :
         {DragParams{.touchBeganCondition = [] { return false; }},
          DragParams{.includeRects = TouchRects(std::in_place)}, DragParams{.excludeRects = corner}}) {
        makeDrag(params);
        EXPECT_EQ(carryTo(600), "");
        EXPECT_EQ(onScreen().x, 300);
    }
    // A point right on the edge counts as inside an included box and as outside an excluded one.
    EXPECT_TRUE(common::touchableArea({299.5, 300}, corner, corner));
}

TEST_F(DragTest, ASecondFingerTakesOverAndAForcedStopIsNoDrop) {
    makeDrag({.valRegs = {band(0, 2000)}});
    player.down({300, 300}, 1);
    player.down({310, 300}, 2);
    player.up({300, 300}, 1);
    EXPECT_TRUE(drag->isFocus());
    drag->forceStopTouch();
    player.slide({310, 300}, {900, 300}, 300, 2);
    player.up({900, 300}, 2);
    // The second finger starts the drag anew, hence the repeated words. Neither the first finger's
    // lift nor the forced stop adds a touch end.
    EXPECT_EQ(calls, "began enter1 began enter1 ");
    EXPECT_NEAR(onScreen().x, 300, 0.01);
    EXPECT_FALSE(drag->corrPos());
}

TEST_F(DragTest, ASecondFingerOnThePieceCarriesItAloneWhileTheFirstMovesOnAndLifts) {
    makeDrag({});
    player.down({290, 300}, 1);
    player.down({310, 300}, 2);
    // By turns, the first finger to the left and the second to the right: the piece goes the second's way alone.
    std::vector<double> xs;
    for (int k = 1; k <= 15; ++k) {
        player.move({290 - 20.0 * k, 300}, 1);
        xs.push_back(onScreen().x);
        player.move({310 + 20.0 * k, 300}, 2);
        xs.push_back(onScreen().x);
    }
    EXPECT_TRUE(std::ranges::is_sorted(xs)) << testing::PrintToString(xs);
    player.up({-10, 300}, 1);
    player.slide({610, 300}, {900, 300}, 300, 2);
    player.wait(500);
    // The second finger took the piece 10 to the right of its centre, so at 900 the centre is at
    // 890.
    EXPECT_NEAR(onScreen().x, 890, 2);
    player.up({900, 300}, 2);
    EXPECT_EQ(calls, "began began first ");
}

using SimpleDragTest = test::ToolkitTest;

TEST_F(SimpleDragTest, FollowsOneFingerAlongItsAxisWithinItsLimits) {
    const auto list = addBox({500, 500});
    int ends = 0;
    const auto drag = common::addSimpleDrag(list, {.axis = Axis::Y, .yMin = 200, .touchEnd = [&] { ++ends; }});
    common::moveXY({.obj = list, .x = 0, .del = 100, .transIndex = 9});
    player.down({520, 520});
    player.move({900, 450});
    // The finger went by (380, -70); the axis drops the 380, and 500 - 70 = 430.
    EXPECT_EQ(list->position(), (Point{500, 430}));
    EXPECT_EQ(drag->dragMoveY(), -70);

    // Another finger that passes over and lifts neither moves the list nor ends the drag. These
    // 300 ms also outlast the tween's delay of 100, so an x of 500 at the end shows that the touch
    // cancelled it.
    player.drag({1500, 430}, {500, 430}, 300, 2);
    EXPECT_EQ(ends, 0);
    player.move({900, 0});
    player.up({900, 0});
    // 500 - 520 would be -20, which the limit raises to 200.
    EXPECT_EQ(list->position(), (Point{500, 200}));
    EXPECT_EQ(ends, 1);
}

TEST_F(SimpleDragTest, MovesAnotherObjectAndLetsTheUpperLimitWin) {
    const auto handle = addBox({500, 500});
    const auto moved = addBox({70, 0});
    common::addSimpleDrag(handle, {.obj = moved, .xMin = 100, .xMax = 50});
    player.drag({500, 500}, {400, 800});
    // 70 - 100 = -30 is raised to xMin, 100, and then lowered to xMax, 50, so the upper limit is
    // applied last. y has no limits and takes the full 300.
    EXPECT_EQ(moved->position(), (Point{50, 300}));
    EXPECT_EQ(handle->position(), (Point{500, 500}));
}

}  // namespace
}  // namespace romp
