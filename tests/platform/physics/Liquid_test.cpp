#include "platform/physics/Liquid.h"

#include <gmock/gmock.h>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"
#include "platform/physics/LiquidSystem.h"
#include "platform/physics/Physics.h"
#include "platform/time/Clock.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/SeaTank.h"

namespace romp {
namespace {

// How far the hull reaches below the ship's origin, and the line of the low bombs' tops, which the hull reaches only
// while the ship's y is past 621.
constexpr double kSeaBottom = SeaTank::kSeaBottom;
constexpr double kRestLine = SeaTank::kRestLine;
constexpr double kHullDepth = 186.5;
constexpr double kLowBombsTop = kSeaBottom - 180 - 40;
/// The screens the game is laid out for, by width at the content's height: 4:3, 16:9 and 21:9.
constexpr double kScreens[] = {2048, 2731, 3584};

LiquidSolid box(Bounds b) {
    return {.polygon = {{b.xMin, b.yMin}, {b.xMax, b.yMin}, {b.xMax, b.yMax}, {b.xMin, b.yMax}}};
}

std::vector<Point> positions(const Liquid& liquid) {
    std::vector<Point> all;
    for (int i = 0; i < liquid.count(); ++i)
        all.push_back(liquid.position(i));
    return all;
}

/// The particles that the sea kit gives a tank this wide.
int particlesFor(double screenW) {
    const double tank = screenW + 100;
    return static_cast<int>(std::lround(1500 + (std::clamp(tank, 2148.0, 3172.0) - 2148) / 1024 * 800));
}

/// The sea levels' tank on a screen this wide, sailed tick by tick.
class Voyage {
public:
    explicit Voyage(double screenW) : tank(runtime, screenW, particlesFor(screenW)) {}

    void dropWave(double x, bool big) { tank.dropWave(x, big); }

    /// Game time, with the level's hold on the ship's x each tick and the waves' ends.
    void sail(double ms, const std::function<void()>& eachTick = {}) {
        for (const double end = runtime.nowMs() + ms; runtime.nowMs() + 1e-6 < end;) {
            tank.holdShip();
            if (eachTick) eachTick();
            player.tick();
            tank.endWaves();
        }
    }

    int outsideTheTank() const {
        return static_cast<int>(
            std::ranges::count_if(positions(sea->liquid()), [&](Point p) { return !tank.inside.contains(p); }));
    }

    Headless machine;
    Runtime& runtime = machine.runtime();
    Group& stage = runtime.stage();
    Player player{runtime};
    Physics& physics = runtime.physics();
    SeaTank tank;
    const double width = tank.width;
    const Ref<LiquidSystem>& sea = tank.sea;
    const Ref<Group>& ship = tank.ship;
};

TEST(SeaTest, TheShipSettlesOnItsRestLineOnEveryScreen) {
    for (const double screenW : kScreens) {
        Voyage v(screenW);
        v.sail(6000);
        double highest = v.ship->y;
        double lowest = v.ship->y;
        v.sail(10'000, [&] { highest = std::min(highest, v.ship->y), lowest = std::max(lowest, v.ship->y); });
        EXPECT_GT(highest, kRestLine - 12) << screenW;
        EXPECT_LT(lowest, kRestLine + 12) << screenW;
        EXPECT_EQ(v.outsideTheTank(), 0) << screenW;
    }
}

TEST(SeaTest, AfterTheLargestJumpTheShipLandsAndCalmsWithinTwoSeconds) {
    for (const double screenW : {kScreens[0], kScreens[2]}) {
        Voyage v(screenW);
        v.sail(6000);
        // The jump's tween: 560 up in 900 ms, easing out, with the velocity cleared and a lighter pull.
        const double from = v.ship->y;
        v.ship->body()->setLinearVelocity({});
        v.ship->body()->setGravityScale(0.85);
        const double start = v.runtime.nowMs();
        v.sail(900, [&] {
            const double t = std::min((v.runtime.nowMs() - start + kTickMs) / 900, 1.0);
            v.ship->y = from - 560 * (1 - (1 - t) * (1 - t));
        });
        EXPECT_LT(v.ship->y, kRestLine - 500) << screenW;

        // It falls past the landing line 20 above its rest line, and from 2 s after that it rides calmly.
        double landed = 0;
        v.sail(4000, [&] {
            if (v.ship->y > kRestLine - 400) v.ship->body()->setGravityScale(1);
            if (!landed && v.ship->y > kRestLine - 20) landed = v.runtime.nowMs();
        });
        ASSERT_GT(landed, 0) << screenW;
        v.sail(landed + 2000 - v.runtime.nowMs());
        double worstDrift = 0;
        double worstSpeed = 0;
        v.sail(3000, [&] {
            worstDrift = std::max(worstDrift, std::abs(v.ship->y - kRestLine));
            worstSpeed = std::max(worstSpeed, std::abs(v.ship->body()->linearVelocity().y));
        });
        EXPECT_LT(worstDrift, 12) << screenW;
        EXPECT_LT(worstSpeed, 60) << screenW;
    }
}

TEST(SeaTest, TheShipComesDownToTheLowBombsAndAPushSinksItFurther) {
    Voyage v(kScreens[0]);
    // Dropped in from above its rest line, the ship comes down far enough for its hull to reach the low bombs.
    v.sail(1500);
    EXPECT_GT(v.ship->y + kHullDepth, kLowBombsTop);
    v.sail(4500);
    const double rest = v.ship->y;
    double deepest = rest;
    v.sail(3000, [&] {
        v.ship->body()->applyForce({0, 2 * v.ship->body()->mass() * 10});
        deepest = std::max(deepest, v.ship->y);
    });
    EXPECT_GT(deepest, rest + 20);
    v.sail(3000);
    EXPECT_NEAR(v.ship->y, kRestLine, 12);
}

TEST(SeaTest, WaveCirclesOfBothKindsLoseNoParticle) {
    Voyage v(kScreens[0]);
    v.sail(3000);
    const int count = v.sea->liquid().count();
    Random random(7);
    int worst = 0;
    for (int made = 0; made < 200; ++made) {
        v.dropWave(1024 + random.real(-0.45, 0.45) * v.width, made % 2 == 0);
        // A new circle every 300 ms, so that two or three are in the water at once.
        v.sail(300, [&] { worst = std::max(worst, v.outsideTheTank()); });
    }
    v.sail(2000);
    EXPECT_EQ(v.sea->liquid().count(), count);
    EXPECT_EQ(worst, 0);
    EXPECT_NEAR(v.ship->y, kRestLine, 24);
}

TEST(SeaTest, TheSameSeedGivesTheSameSea) {
    const auto run = [] {
        Voyage v(kScreens[1]);
        v.sail(1000);
        v.dropWave(900, true);
        v.sail(2000);
        return std::pair{positions(v.sea->liquid()), v.ship->y};
    };
    EXPECT_EQ(run(), run());
}

TEST(SeaTest, WaterFlowsThroughSensorsAndInactiveBodies) {
    Voyage v(kScreens[0]);
    const auto net = v.stage.add<Rectangle>(1400, 960, 200, 120);
    v.physics.addBody(*net, BodyType::Static, {{.isSensor = true}});
    const auto ghost = v.stage.add<Rectangle>(1800, 960, 200, 120);
    v.physics.addBody(*ghost, BodyType::Static, {{}})->setActive(false);
    v.sail(3000);
    for (const auto& object : {net, ghost}) {
        const Bounds inside = object->contentBounds();
        EXPECT_GT(std::ranges::count_if(positions(v.sea->liquid()), [&](Point p) { return inside.contains(p); }), 20);
    }
}

TEST(SeaTest, ClearingABoxTakesItsParticlesAndIsHarmlessRepeated) {
    Voyage v(kScreens[0]);
    const int count = v.sea->liquid().count();
    const Bounds half{0, 0, 1024, 2000};
    const auto inHalf = std::ranges::count_if(positions(v.sea->liquid()), [&](Point p) { return half.contains(p); });
    EXPECT_EQ(v.sea->destroyInBox(half), inHalf);
    EXPECT_EQ(v.sea->liquid().count(), count - inHalf);
    EXPECT_EQ(v.sea->destroyInBox(half), 0);
}

// The liquid alone, against solids that the test moves.

TEST(LiquidTest, AGroupHoldsWhatDiscsWouldFillUpToTheMaximumAndNoneInASolid) {
    struct Case {
        int maxCount;
        std::optional<LiquidSolid> solid;
        int count;
    };
    // Discs of radius 12 fill a box 240 wide with 100; 24 of their places lie within 62 of the rock's middle.
    const LiquidSolid rock{.centre = {120, 120}, .radius = 50};
    for (const Case& c : {Case{1000, {}, 100}, Case{60, {}, 60}, Case{1000, rock, 76}}) {
        Liquid liquid({.particleRadius = 12, .maxCount = c.maxCount});
        std::vector<LiquidSolid> solids;
        if (c.solid) solids.push_back(*c.solid);
        EXPECT_EQ(liquid.addGroup({{0, 0, 240, 240}, {}}, solids), c.count);
        EXPECT_EQ(liquid.count(), c.count);
        for (Point p : positions(liquid))
            EXPECT_GE(distance(p, rock.centre), c.solid ? 62 : 0);
    }
}

TEST(LiquidTest, StrictCheckingKeepsAFastFallOutOfAThinPlank) {
    for (const bool strict : {true, false}) {
        Liquid liquid({.particleRadius = 12, .strictContactChecking = strict, .maxCount = 500});
        std::vector<LiquidSolid> solids{box({-1000, 300, 1400, 312})};
        liquid.addGroup({{0, 0, 400, 200}, {}}, solids);
        for (int step = 0; step < 180; ++step)
            liquid.step(1.0 / 60, {0, 20'000}, 30, solids);
        const auto through =
            std::ranges::count_if(positions(liquid), [](Point p) { return p.y > 312 && p.x > -1000 && p.x < 1400; });
        if (strict)
            EXPECT_EQ(through, 0);
        else
            EXPECT_GT(through, 0);
    }
}

TEST(LiquidTest, ABarrierIsNotPressedThroughAFloorByABodyThatSinksThroughIt) {
    for (const bool barrier : {true, false}) {
        Liquid liquid({.particleRadius = 12, .gravityScale = 9, .strictContactChecking = true, .maxCount = 500});
        // The floor comes first, so that only the barrier's own order puts it last.
        std::vector<LiquidSolid> solids{box({-1000, 500, 1400, 512})};
        liquid.addGroup({{0, 300, 400, 500}, {}, barrier}, solids);
        for (int step = 0; step < 60; ++step)
            liquid.step(1.0 / 60, {0, 300}, 30, solids);
        solids.push_back({.centre = {200, 300}, .radius = 60, .inverseMass = 1.0 / 30, .velocity = {0, 700}});
        Point push;
        for (int step = 0; step < 60; ++step) {
            solids[1].centre.y += 700.0 / 60;
            solids[1].impulse = {};
            liquid.step(1.0 / 60, {0, 300}, 30, solids);
            push = push + solids[1].impulse;
        }
        EXPECT_LT(push.y, 0) << barrier;
        const auto under =
            std::ranges::count_if(positions(liquid), [](Point p) { return p.y > 500 && p.x > -1000 && p.x < 1400; });
        if (barrier)
            EXPECT_EQ(under, 0);
        else
            EXPECT_GT(under, 0);
    }
}

}  // namespace
}  // namespace romp
