#include "levels/seaOctopus/hitShapes.h"

#include <gmock/gmock.h>

#include "levelkits/sea/SeaTest.h"
#include "levels/seaOctopus/Household.h"
#include "platform/display/Shapes.h"

namespace romp::seaOctopus {
namespace {

/// The octopus's outline on its own in the sea's world, and balls of a bucket's size flying at it.
class OctopusOutlineTest : public test::SeaTest {
protected:
    void placeOutline(Point at, double rotation) {
        outline->setPosition(at);
        outline->rotation = rotation;
    }
    /// Whether a ball let go at `from`, pushed so, meets the outline within that long.
    bool meets(Point from, Point push, double ms) {
        auto ball = layer->add<Circle>(from.x, from.y, 40);
        bool met = false;
        Body* body = runtime.physics().addBody(
            *ball, BodyType::Dynamic,
            {Fixture{.radius = 40, .density = 0.4, .filter = sea.filters.bombsWithRocks, .isSensor = true}});
        body->setLinearDamping(0.5);
        body->setGravityScale(push == Point{} ? 0 : 0.6);
        if (push != Point{}) body->applyLinearImpulse(push, from - Point{2, 2});
        ball->onCollision([&](const CollisionEvent& event) { met = met || event.other.get() == outline.get(); });
        for (double waited = 0; waited < ms && !met; waited += 1000.0 / 30)
            player.tick();
        ball->removeSelf();
        return met;
    }

    Ref<Group> layer = stage.addGroup();
    Ref<Circle> outline = [this] {
        auto circle = layer->add<Circle>(0, 0, 150);
        addOctopusOutline(runtime.physics(), *circle, sea.filters.rocks);
        return circle;
    }();
};

TEST_F(OctopusOutlineTest, BallsMeetTheHeadItsLowerPartAndTheTipButNotTheSeaAround) {
    constexpr Point kPlace{1000, 500};
    struct Case {
        Point offset;
        double rotation;
        bool touches;
    };
    const Case cases[] = {
        {{0, 0}, 0, true},        // the head
        {{-250, 250}, 0, true},   // its lower part, leaning to the left
        {{-370, 275}, 0, true},   // the tip of that
        {{175, 136}, 0, true},    // grazing the head's right side
        {{195, 136}, 0, false},   // just clear of it
        {{0, -300}, 0, false},    // above the head
        {{100, 300}, 0, false},   // under the head, right of its lower part
        {{-440, 280}, 0, false},  // left of the tip
        {{190, 40}, 0, false},    // beside the head while it is upright
        {{190, 40}, 90, true},    // the head's crown, once it leans right over
    };
    for (const Case& c : cases) {
        placeOutline(kPlace, c.rotation);
        EXPECT_EQ(meets(kPlace + c.offset, {}, 100), c.touches)
            << c.offset.x << ", " << c.offset.y << " at " << c.rotation << " degrees";
    }
}

TEST_F(OctopusOutlineTest, TheDufussThrowComesDownOnTheOctopusAtEachOfItsPlacesAndFliesOverItWhenItIsDown) {
    // He lets go 80 ahead of the ship's middle and 15 above it; the ship rests 260 above the sea line, and the octopus
    // rises to 140 above it at its five places ahead of the ship.
    const double seaY = sea.seaBottomY;
    const Point hands{500 + 80, seaY - 260 - 15};
    for (const double ahead : {1100.0, 940.0, 830.0, 700.0, 500.0}) {
        placeOutline({500 + ahead, seaY - 140}, 0);
        EXPECT_TRUE(meets(hands, throwPush(ahead), 3000)) << ahead;
        placeOutline({500 + ahead, seaY + 400}, 0);
        EXPECT_FALSE(meets(hands, throwPush(ahead), 3000)) << ahead << ", dived";
    }
    EXPECT_EQ(throwPush(1000.5), (Point{170, 2}));
    EXPECT_EQ(throwPush(1000), (Point{170, 10}));
    EXPECT_EQ(throwPush(700), (Point{130, 16}));
}

}  // namespace
}  // namespace romp::seaOctopus
