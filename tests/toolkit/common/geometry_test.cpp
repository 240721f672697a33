/*
 * Checks the helpers that place objects and order them within a group. Positions are worked out in
 * the parent's coordinates but judged on screen, so the tests shift, scale and mirror the parent
 * or the object. The ordering tests read the result back as a string of the children's names, from
 * back to front.
 */
#include "toolkit/common/geometry.h"

#include <gmock/gmock.h>

#include "support/ToolkitTest.h"
#include "toolkit/common/ordering.h"

namespace romp::common {
namespace {

class GeometryTest : public test::ToolkitTest {
protected:
    // On this device the visible area runs from -256 to 2304 across and from 0 to 1536 down.
    GeometryTest() : ToolkitTest({.device = {.pixelWidth = 2560, .pixelHeight = 1536}}) {}

    std::string order() const {
        std::string names;
        for (const auto& child : world->children())
            names += child->myName;
        return names;
    }

    Ref<Rectangle> addNamed(const std::string& name, Point position = {}) {
        const auto box = addBox(position);
        box->myName = name;
        return box;
    }
};

TEST_F(GeometryTest, ChangingTheAnchorKeepsAnUnevenlyScaledObjectInPlace) {
    const auto box = addBox({300, 400});
    box->scale(2, -0.5);
    changeAnchorPoint(box, Axis::X, 0);
    changeAnchorPoint(box, Axis::Y, 1);
    EXPECT_EQ(box->contentBounds().centre(), (Point{300, 400}));
    // The box covers 200 by 50 on screen, so its left edge is at 300 - 100 = 200. The negative y
    // scale puts anchor 1 at the top, at 400 - 25 = 375.
    EXPECT_EQ(box->position(), (Point{200, 375}));
    EXPECT_EQ((Point{ws(box), hs(box)}), (Point{200, 50}));
    EXPECT_EQ(refToAnchor(box, Axis::Y, anchorToRef(box, Axis::Y)), 1);
}

TEST_F(GeometryTest, EdgePositionsTouchTheVisibleAreaFromOutside) {
    // The shifted parent shows that the edge functions allow for its position.
    world->setPosition({70, -30});
    const auto box = addBox();
    box->setAnchor(0, 1);
    box->setPosition({getXForLeftEdge(box), getYForTopEdge(box)});
    EXPECT_EQ((Point{box->contentBounds().xMax, box->contentBounds().yMax}), (Point{-256, 0}));
    // Touching the edge does not yet count as being outside; the extra gap of 5 further down does.
    EXPECT_FALSE(objOutOfVisibleArea(toolkit.screen, box->contentBounds()));
    box->setPosition({getXForRightEdge(box, 5), getYForBotEdge(box)});
    EXPECT_EQ((Point{box->contentBounds().xMin, box->contentBounds().yMin}), (Point{2304 + 5, 1536}));
    EXPECT_TRUE(objOutOfVisibleArea(toolkit.screen, box->contentBounds()));
    // The four numbers are added to the left, right, top and bottom edges: -50 - 1, 50 + 2, -50 -
    // 3 and 50 + 4.
    EXPECT_THAT(rectContentBounds(box, -1, 2, -3, 4), testing::ElementsAre(-51, -53, 52, -53, 52, 54, -51, 54));
}

// The cases build on one another, since x starts each time from where the last case left it. A
// reference name that is not found sends x to the front end, even with toBack set.
TEST_F(GeometryTest, ReorderingFindsItsPlaceByReferenceOrName) {
    const auto a = addNamed("a"), b = addNamed("b"), c = addNamed("c"), x = addNamed("x");
    const std::pair<ReorderParams, std::string> cases[] = {
        {{.objReference = b}, "axbc"},
        {{.type = Reorder::Aft, .objReference = b}, "abxc"},
        {{.toBack = true}, "xabc"},
        {{.objReferenceName = "c", .toBack = true}, "abxc"},
        {{.objReferenceName = "nobody", .toBack = true}, "abcx"},
    };
    for (auto [params, expected] : cases) {
        params.group = world;
        params.objToInsert = x;
        reorderGroup(params);
        EXPECT_EQ(order(), expected);
        // Depth counts from 1, the string index from 0.
        EXPECT_EQ(getObjectDepth(x), static_cast<int>(expected.find('x')) + 1);
    }
}

TEST_F(GeometryTest, ReorderingKeepsThePlaceOnScreenUnlessToldNotTo) {
    const auto mirrored = world->addGroup({100, 50});
    mirrored->xScale = -2;
    const auto box = addBox({300, 80});
    reorderGroup({.group = mirrored, .objToInsert = box});
    // In the mirrored group x becomes (300 - 100) / -2 = -100 and y becomes 80 - 50 = 30.
    EXPECT_EQ(box->position(), (Point{-100, 30}));
    // With skipXY the local numbers stay as they are, so the box moves on screen.
    reorderGroup({.group = world, .objToInsert = box, .skipXY = true});
    EXPECT_EQ(box->position(), (Point{-100, 30}));
}

TEST_F(GeometryTest, SortsChildrenByACoordinate) {
    const auto a = addNamed("a", {3, 1}), b = addNamed("b", {1, 2}), c = addNamed("c", {3, 3});
    const auto [first, last] = getFirstLastObjectInPos(world, Axis::X);
    // a and c tie at x = 3, and the earlier child counts as the last one.
    EXPECT_EQ(first->myName + last->myName, "ba");
    EXPECT_EQ(sortObjectsByNumericValue({.group = world}).front(), b);
    // Without affectOriginal only the returned list is sorted.
    EXPECT_EQ(order(), "abc");
    sortObjectsByNumericValue({.group = world, .key = &DisplayObject::y, .descending = true, .affectOriginal = true});
    EXPECT_EQ(order(), "cba");
}

}  // namespace
}  // namespace romp::common
