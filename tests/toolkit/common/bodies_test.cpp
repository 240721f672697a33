/*
 * Builds and rebuilds physics bodies on one display object through addPhBody and reads the results
 * back from the body. Mass serves as the probe: with the scale at 1 it shows which shape, density
 * and scale a call ended up using. What a call leaves out comes from the recipe of earlier calls,
 * until removeAndClearPhBody forgets it.
 */
#include "toolkit/common/bodies.h"

#include <gmock/gmock.h>

#include "platform/physics/Physics.h"
#include "support/ToolkitTest.h"

namespace romp::common {
namespace {

class BodiesTest : public test::ToolkitTest {
protected:
    /// One unit a metre makes a body's mass its area times its density.
    BodiesTest() { runtime.physics().setScale(1); }

    Ref<Rectangle> box = addBox({}, 10);
    const Vertices square{0, 0, 2, 0, 2, 2, 0, 2};
};

TEST_F(BodiesTest, ARebuildChangesOnlyWhatItNamesAndTheType) {
    // The zero bounce and the false fixRot are there on purpose: a rebuild must tell a value given
    // as zero or false from one that was not given.
    Body* body = addPhBody({.obj = box,
                            .bodyShape = square,
                            .isSensor = true,
                            .filter = Filter{2, 4},
                            .density = 3,
                            .bounce = 0,
                            .linDamp = 5,
                            .fixRot = false});
    body->setLinearVelocity({7, 8});
    body->setActive(false);

    body = addPhBody({.obj = box, .angDamp = 2});
    // Density 3 on the remembered 2 by 2 square gives 3 * 4 = 12.
    EXPECT_NEAR(body->mass(), 12, 1e-4);
    EXPECT_EQ(body->linearVelocity(), (Point{7, 8}));
    EXPECT_EQ((Point{body->linearDamping(), body->angularDamping()}), (Point{5, 2}));
    EXPECT_TRUE(body->isSensor() && !body->isActive() && !body->isFixedRotation());
    EXPECT_TRUE(body->recipe->bounce == 0 && body->recipe->mfilter.maskBits == 4);

    EXPECT_EQ(addPhBody({.obj = box, .isStatic = true})->type(), BodyType::Static);
    // The type is not remembered: without isStatic the body turns dynamic again.
    EXPECT_EQ(addPhBody({.obj = box, .isSensor = false})->type(), BodyType::Dynamic);
    EXPECT_FALSE(box->body()->isSensor());
    EXPECT_EQ(runtime.physics().bodyCount(), 1);
}

TEST_F(BodiesTest, ShapesMaterialsAndScalesFollowTheirPrecedence) {
    const BodyData data{.shapes = {{square}, {square}}, .density = 2};
    // The body data's density 2 wins over the call's 5; two squares of area 4 stretched by 3 give
    // 48.
    EXPECT_NEAR(addPhBody({.obj = box, .bodyData = data, .density = 5, .xScale = 3})->mass(), 2 * 8 * 3, 1e-3);
    EXPECT_NEAR(addPhBody({.obj = box, .density = 5, .scale = 2})->mass(), 5 * 8 * 4, 1e-3);
    // The radius replaces the shapes for this call only, and the remembered scale of 2 does not
    // enlarge it.
    EXPECT_NEAR(addPhBody({.obj = box, .bodyRadius = 1})->mass(), 5 * std::numbers::pi, 1e-3);
    EXPECT_NEAR(addPhBody({.obj = box})->mass(), 5 * 8 * 4, 1e-3);

    removeAndClearPhBody(box);
    // With the recipe gone, the default density 0.9 applies to the whole 10 by 10 box.
    EXPECT_NEAR(addPhBody({.obj = box})->mass(), 0.9 * 100, 1e-3);
    EXPECT_TRUE(box->body()->isFixedRotation());
}

TEST_F(BodiesTest, RemovingNoBodyWarnsAndARemovedObjectGetsNone) {
    removeAndClearPhBody(box);
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::StartsWith("WARNING: M.removeAndClearPhBody")));
    box->removeSelf();
    EXPECT_EQ(addPhBody({.obj = box}), nullptr);
}

}  // namespace
}  // namespace romp::common
