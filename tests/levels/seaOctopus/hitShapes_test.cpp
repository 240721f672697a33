#include "levels/seaOctopus/hitShapes.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "levelkits/sea/SeaTest.h"
#include "levels/seaOctopus/Household.h"
#include "levels/seaOctopus/Octopus.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "sheets/Sheet.h"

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

bool inside(Point p, std::span<const Point> shape) {
    bool in = false;
    for (size_t i = 0, j = shape.size() - 1; i < shape.size(); j = i++) {
        const Point a = shape[i];
        const Point b = shape[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

TEST_F(OctopusOutlineTest, HugsTheDrawnHeadAndEyes) {
    // Drawn as the octopus draws them: the head and its eyes in a group at 0.6, the pictures at their sheet's size.
    const Sheet sheet(runtime, "s_sea_octopus_sprite");
    constexpr Point kPlace{1000, 700};
    auto octopus = layer->addGroup();
    sheet.createSingleObj(octopus, "octopus_body_no_eyes", {-156, 150})->scale(5.0 / 3, 5.0 / 3);
    sheet.createSprite(octopus, "octopus", {-126, -50})->scale(10.0 / 3, 10.0 / 3);
    octopus->setPosition(kPlace);
    octopus->xScale = octopus->yScale = 0.6;
    outline->isVisible = false;
    Display& display = runtime.display();
    display.background = {1, 0, 1};
    const Bitmap onPink = display.capture();
    display.background = {0, 1, 0};
    const Bitmap onGreen = display.capture();
    const double pixelsPerUnit = onGreen.width() / screen.screenW;
    const auto drawn = [&](Point p) {
        const int x = static_cast<int>((kPlace.x + p.x - screen.leftEdge) * pixelsPerUnit);
        const int y = static_cast<int>((kPlace.y + p.y - screen.topEdge) * pixelsPerUnit);
        return onGreen.at(x, y).g - onPink.at(x, y).g < 128;
    };
    int drawnInside = 0;
    int drawnOutside = 0;
    int seaInside = 0;
    for (double y = -300; y <= 450; y += 6) {
        for (double x = -450; x <= 250; x += 6) {
            const Point p{x, y};
            const bool in = std::ranges::any_of(octopusHitShapes(), [&](auto shape) { return inside(p, shape); });
            const bool picture = drawn(p);
            drawnInside += in && picture;
            drawnOutside += !in && picture;
            seaInside += in && !picture;
        }
    }
    ASSERT_GT(drawnInside, 1000);
    EXPECT_LT(drawnOutside, 0.06 * drawnInside) << "of the head and eyes, outside the outline";
    EXPECT_LT(seaInside, 0.06 * drawnInside) << "of the sea, inside the outline";
}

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
        {{230, 80}, 0, true},     // grazing the head's right side
        {{250, 80}, 0, false},    // just clear of it
        {{0, -280}, 0, false},    // above the head while it is upright
        {{0, -280}, 90, true},    // the left of its lower part, once it leans right over
        {{100, 300}, 0, false},   // under the head, right of its lower part
        {{-440, 280}, 0, false},  // left of the tip
    };
    for (const Case& c : cases) {
        placeOutline(kPlace, c.rotation);
        EXPECT_EQ(meets(kPlace + c.offset, {}, 100), c.touches)
            << c.offset.x << ", " << c.offset.y << " at " << c.rotation << " degrees";
    }
}

TEST_F(OctopusOutlineTest, TheDufussThrowComesDownOnTheOctopusAtEachOfItsPlacesAndFliesOverItWhenItIsDown) {
    // He lets go 80 ahead of the ship's middle and 15 above it; the ship rests 260 above the sea line, and the octopus
    // rises above it at its five places ahead of the ship.
    const double seaY = sea.seaBottomY;
    const Point hands{500 + 80, seaY - 260 - 15};
    for (const double ahead : {1100.0, 940.0, 830.0, 700.0, 500.0}) {
        placeOutline({500 + ahead, seaY - kRiseAboveSeaLine}, 0);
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
