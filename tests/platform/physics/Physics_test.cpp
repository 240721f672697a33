/*
 * Puts bodies on display objects, lets the player pass game time, and reads the outcome from the
 * objects' positions, the bodies' velocities and a diary of events. Control runs from a change to
 * an object or body, through the ticks of player.wait() or player.tick(), to the collision
 * handlers and the checks. The fixture sets the units: 100 display units make a metre, so a box
 * 100 wide at density 1 has a mass of 1.
 */
#include "platform/physics/Physics.h"

#include "platform/display/Shapes.h"
#include "support/RuntimeTest.h"

namespace romp {
namespace {

using testing::ElementsAre;

class PhysicsTest : public test::RuntimeTest {
protected:
    // Without gravity, nothing moves until a test sets it in motion; the tests that need weight
    // turn gravity on themselves.
    PhysicsTest() {
        physics.setScale(100);
        physics.setGravity({});
        physics.start();
    }
    /// A square metre.
    Ref<Rectangle> box(Point at, BodyType type = BodyType::Dynamic, Fixture fixture = {}) {
        auto object = stage.add<Rectangle>(at.x, at.y, 100, 100);
        physics.addBody(*object, type, {fixture});
        return object;
    }

    Physics& physics = runtime.physics();
};

// The floor's top lies at 550 - 50 = 500. With anchorY at 1 the crate's y is its bottom edge, so
// it rests at 500, whatever its scale of 3 and its group's offset of 5000.
TEST_F(PhysicsTest, ABodyHonoursItsAnchorAndIgnoresScalesAndAncestors) {
    physics.setGravity({0, 9.8});
    const auto floor = box({0, 550}, BodyType::Static);
    const auto shifted = stage.addGroup({5000, 5000});
    const auto crate = shifted->add<Rectangle>(0, 0, 100, 100);
    crate->anchorY = 1;
    crate->scale(3);
    physics.addBody(*crate, BodyType::Dynamic, {{.bounce = 0}});
    player.wait(4000);
    EXPECT_NEAR(crate->y, 500, 2);
    ASSERT_FALSE(crate->body()->isAwake());

    // The crate is asleep by now, so moving the floor has to wake it, or it would stay in the air
    // at 500.
    floor->y += 200;
    player.wait(3000);
    EXPECT_NEAR(crate->y, 700, 2);
}

// A force of 30 on a mass of 1 for one tick of 1/30 s gives 1 metre a second, which is 100 units.
// Were it kept up for the whole second, the speed would be 30 times that.
TEST_F(PhysicsTest, AForceActsForOneTickAndAMoveKeepsTheVelocity) {
    const auto crate = box({});
    crate->body()->applyForce({30, 0});
    player.wait(1000);
    EXPECT_NEAR(crate->body()->linearVelocity().x, 100, 0.01);
    crate->x = 1000;
    player.wait(1000);
    EXPECT_NEAR(crate->x, 1100, 0.1);

    // An inactive body must leave its object alone. The comparison is exact, so even a rounding
    // error from copying the position back would show.
    crate->body()->setActive(false);
    crate->x = 7.1;
    player.wait(500);
    EXPECT_EQ(crate->x, 7.1);
}

TEST_F(PhysicsTest, AnAngularImpulseSpinsABodyByItsInertiaClockwiseWhenPositive) {
    // A square metre of density 1 has an inertia of 1/6 about its centre.
    for (const auto& [impulse, degreesASecond] : {std::pair{0.1, 34.38}, {-0.3, -103.13}}) {
        // 0.1 / (1/6) is 0.6 radians a second, or 34.38 degrees; -0.3 gives -1.8 radians, or
        // -103.13 degrees.
        SCOPED_TRACE(impulse);
        const auto crate = box({});
        crate->body()->applyAngularImpulse(impulse);
        player.wait(1000);
        EXPECT_NEAR(crate->body()->angularVelocity(), degreesASecond, 0.05);
        EXPECT_NEAR(crate->rotation, degreesASecond, 1);
        crate->removeSelf();
    }
}

// The gate must still hear of the stone although the stone removes itself in its own handler. The
// ghost's mask of 0 lets it cross the gate unnoticed, so the gate and the ghost are the two bodies
// left.
TEST_F(PhysicsTest, SensorsMeetAndAHandlerMayRemoveItsOwnObject) {
    const auto gate = box({300, 0}, BodyType::Static, {.isSensor = true});
    const auto stone = box({}, BodyType::Dynamic, {.polygon = {{-9, -9}, {-9, 9}, {9, 0}}, .isSensor = true});
    const auto ghost = box({}, BodyType::Dynamic, {.radius = 9, .filter = {.maskBits = 0}});
    stone->onCollision([&](const CollisionEvent& event) {
        EXPECT_EQ(event.other, gate);
        stone->removeSelf();
    });
    gate->onCollision([&](const CollisionEvent& event) {
        diary.push_back(event.other == stone && event.isBegan() ? "stone" : "other");
    });
    for (const auto& object : {stone, ghost})
        object->body()->setLinearVelocity({600, 0});
    player.wait(1000);
    EXPECT_THAT(diary, ElementsAre("stone"));
    EXPECT_EQ(physics.bodyCount(), 2);
}

// Three ways for a static sensor to arrive at a sleeping body: by being moved, switched on or made
// there. Sensors do not push, so the sleeper can fall asleep again between them.
TEST_F(PhysicsTest, ASleepingBodyNoticesAStaticOneThatComesToIt) {
    const auto sleeper = box({});
    sleeper->onCollision([&](const CollisionEvent& event) {
        if (event.isBegan()) diary.push_back(event.other->myName);
    });
    const auto moved = box({1000, 0}, BodyType::Static, {.isSensor = true});
    const auto switchedOn = box({}, BodyType::Static, {.isSensor = true});
    switchedOn->body()->setActive(false);
    const auto bring = [&](const std::string& how, const std::function<Ref<Rectangle>()>& arrive) {
        player.wait(2000);
        ASSERT_FALSE(sleeper->body()->isAwake());
        // The name is set after the arrival but before the tick, in which the handler reads it.
        arrive()->myName = how;
        player.tick();
    };
    bring("moved", [&] { return moved->x = 0, moved; });
    bring("switched on", [&] { return switchedOn->body()->setActive(true), switchedOn; });
    bring("made", [&] { return box({}, BodyType::Static, {.isSensor = true}); });
    EXPECT_THAT(diary, ElementsAre("moved", "switched on", "made"));
}

// The handler is set on the first body, and the second addBody() replaces that body, so the
// handler has to carry over.
TEST_F(PhysicsTest, ARebuiltBodyStillReportsItsHits) {
    const auto wall = box({300, 0}, BodyType::Static);
    const auto crate = box({});
    crate->body()->postCollision = [&](const PostCollisionEvent&) { diary.push_back("hit"); };
    physics.addBody(*crate, BodyType::Dynamic, {{}})->setLinearVelocity({500, 0});
    player.wait(1000);
    EXPECT_FALSE(diary.empty());
}

TEST_F(PhysicsTest, AHarderHitReportsMoreForce) {
    const auto hit = [&](double speed) {
        const auto wall = box({300, 0}, BodyType::Static);
        const auto crate = box({});
        double force = 0;
        wall->body()->postCollision = [&](const PostCollisionEvent& event) { force = std::max(force, event.force); };
        crate->body()->setLinearVelocity({speed, 0});
        player.wait(1000);
        // Each run leaves an empty stage, so it does not matter which of the two calls in the
        // division below runs first.
        stage.removeChildren();
        return force;
    };
    EXPECT_NEAR(hit(800) / hit(400), 2, 0.1);
}

// The target is 500 units away, and the crate must be within 5 of it after 300 ms at a mass of
// 0.01 as well as 500.
TEST_F(PhysicsTest, ATouchJointKeepsUpWhateverTheMassAndDiesWithItsBody) {
    physics.setGravity({0, 9.8});
    for (const double density : {0.01, 500.0}) {
        const auto crate = box({}, BodyType::Dynamic, {.density = density});
        Joint joint = physics.newTouchJoint(*crate, {});
        joint.setTarget({400, -300});
        player.wait(300);
        EXPECT_LT(distance(crate->position(), {400, -300}), 5) << density;
        crate->removeSelf();
        EXPECT_FALSE(joint.isAlive());
        // Setting the target of a dead joint must do no harm.
        joint.setTarget({});
    }
}

TEST_F(PhysicsTest, JointsHoldUntilTheyAreRemoved) {
    physics.setGravity({0, 9.8});
    const auto beam = box({}, BodyType::Static);
    const auto welded = box({500, 0});
    const auto hinged = box({0, 500});
    const auto hung = box({0, 1000});
    Joint joints[] = {physics.newWeldJoint(*beam, *welded, {500, 0}), physics.newPivotJoint(*beam, *hinged, {0, 400}),
                      physics.newDistanceJoint(*beam, *hung, {}, {0, 1000})};
    joints[2].setDampingRatio(0);
    player.wait(1000);
    // While all three joints hold, the heights stay at 0, 500 and 1000.
    EXPECT_NEAR(welded->y + hinged->y + hung->y, 1500, 3);
    // At 1 Hz the spring sags 9.8 / (2π)², about 0.25 m. Undamped, it swings to twice that in its
    // first half second, so the box is near 1050 when checked.
    joints[2].setFrequency(1);
    joints[0].removeSelf();
    player.wait(500);
    EXPECT_GT(welded->y, 100);
    EXPECT_NEAR(hung->y, 1050, 10);
}

TEST_F(PhysicsTest, ARayMeetsBodiesNearestFirstWhereTheyAreNow) {
    const auto first = box({900, 0}, BodyType::Static);
    const auto second = box({600, 0}, BodyType::Static);
    // No tick passes before the ray is cast. With the old position of 900, the second box would be
    // met first.
    first->x = 300;
    const auto hits = physics.rayCast({}, {1000, 0});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, first);
    EXPECT_NEAR(hits[1].position.x, 550, 0.1);
}

TEST_F(PhysicsTest, OddShapesDoNotStopTheGame) {
    Fixture dozen;
    for (int i = 0; i < 12; ++i)
        dozen.polygon.push_back(Transform::of({}, 30 * i, 1, 1).apply(Point{100, 0}));
    // Twelve triangles of 1/2 · sin 30° have an area of 3 square metres, so every corner must
    // count.
    EXPECT_NEAR(box({}, BodyType::Dynamic, dozen)->body()->mass(), 3, 0.01);
    // Three corners on one line enclose no area; that is reported as one error and the game goes
    // on.
    box({}, BodyType::Dynamic, {.polygon = {{0, 0}, {50, 0}, {100, 0}}});
    EXPECT_EQ(player.errors().size(), 1u);

    physics.setDrawMode(Physics::DrawMode::Hybrid);
    player.tick();
    EXPECT_EQ(stage.child(stage.numChildren())->asGroup()->numChildren(), 2);
}

}  // namespace
}  // namespace romp
