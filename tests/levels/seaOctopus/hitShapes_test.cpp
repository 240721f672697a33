#include "levels/seaOctopus/hitShapes.h"

#include <gmock/gmock.h>

namespace romp::seaOctopus {
namespace {

constexpr Point kPlace{1000, 500};

TEST(OctopusHitShapesTest, BallsMeetTheHeadTheLegsAndTheTipButNotTheSeaAround) {
    struct Case {
        Point offset;
        double rotation;
        bool touches;
    };
    const Case cases[] = {
        {{0, 0}, 0, true},        // the head
        {{-250, 250}, 0, true},   // among the legs
        {{-370, 275}, 0, true},   // the front leg's tip
        {{175, 136}, 0, true},    // grazing the head's right side
        {{195, 136}, 0, false},   // just clear of it
        {{0, -300}, 0, false},    // above the head
        {{100, 300}, 0, false},   // under the head, right of the legs
        {{-440, 280}, 0, false},  // left of the tip
        {{190, 40}, 0, false},    // beside the head while it is upright
        {{190, 40}, 90, true},    // the head's crown, once it leans right over
    };
    for (const Case& c : cases) {
        EXPECT_EQ(touchesOctopus(kPlace + c.offset, 40, kPlace, c.rotation), c.touches)
            << c.offset.x << ", " << c.offset.y << " at " << c.rotation << " degrees";
    }
}

TEST(OctopusHitShapesTest, TheThrowsStrengthComesDownOnTheOctopusAtEachOfItsPlaces) {
    // Its five places ahead of the ship; a throw lands 110 above the sea line, with the octopus up at 140 above it.
    for (const double ahead : {1100.0, 940.0, 830.0, 700.0, 500.0}) {
        EXPECT_TRUE(touchesOctopus({throwReach(ahead), 30}, 40, {ahead, 0}, 0)) << ahead;
    }
    // Beside the ship, lunging, it is out of reach of the shortest throw.
    EXPECT_FALSE(touchesOctopus({throwReach(0), 30}, 40, {0, 0}, 0));
    EXPECT_EQ(throwReach(1000.5), 1150);
    EXPECT_EQ(throwReach(1000), 900);
    EXPECT_EQ(throwReach(700), 620);
}

}  // namespace
}  // namespace romp::seaOctopus
