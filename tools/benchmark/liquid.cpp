#include "benchmark/liquid.h"

#include <algorithm>
#include <cmath>

#include "benchmark/measure.h"
#include "platform/core/Random.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/headless/Headless.h"
#include "platform/physics/LiquidSystem.h"
#include "platform/physics/Physics.h"

namespace romp::benchmark {
namespace {

// The sea levels' tank on the narrowest screen whose water holds the most particles that a sea is given: discs of the
// particle radius fill 14 rows of its box, 165 a row. A sea of fewer particles is as deep in a narrower tank.
constexpr double kWidestScreenW = 165 * 24;
constexpr double kScreenH = 1536;
constexpr double kSeaBottom = 1028;
constexpr double kRestLine = kSeaBottom - 260;
constexpr double kWaveMs = 800;
constexpr int kWavesAtOnce = 3;

const std::vector<std::vector<Point>> kHull = {
    {{191.5, 23.5},
     {176.5, 99.5},
     {73.5, 206.5},
     {0.5, 221.5},
     {-70.5, 208.5},
     {-176.5, 102.5},
     {25.5, -70.5},
     {163.5, -66.5}},
    {{-84.5, -57.5}, {25.5, -70.5}, {-176.5, 102.5}, {-189.5, 31.5}, {-183.5, -16.5}},
    {{73.5, 206.5}, {176.5, 99.5}, {135.5, 165.5}},
    {{-176.5, 102.5}, {-70.5, 208.5}, {-134.5, 166.5}},
};

}  // namespace

Json liquid(int particleCount) {
    const double screenW = kWidestScreenW * particleCount / kMostLiquidParticles;
    Headless machine;
    Runtime& runtime = machine.runtime();
    Group& stage = runtime.stage();
    Physics& physics = runtime.physics();
    physics.setScale(30);
    physics.setGravity({0, 10});
    physics.start();

    const double left = 1024 - screenW / 2;
    const double right = 1024 + screenW / 2;
    const Filter walls{.categoryBits = 4, .maskBits = 2};
    for (const Bounds b : {Bounds{1024 - screenW, kSeaBottom, 1024 + screenW, kSeaBottom + 100},
                           Bounds{left - 150, kSeaBottom + 100 - kScreenH, left - 50, kSeaBottom + 100},
                           Bounds{right + 50, kSeaBottom + 100 - kScreenH, right + 150, kSeaBottom + 100}}) {
        const auto wall = stage.add<Rectangle>(b.centre().x, b.centre().y, b.width(), b.height());
        physics.addBody(*wall, BodyType::Static, {{.filter = walls}});
    }
    const auto sea =
        stage.add<LiquidSystem>("levels/seaCommon/liquid_particle.png", LiquidSettings{.particleRadius = 12,
                                                                                       .imageRadius = 14,
                                                                                       .gravityScale = 9,
                                                                                       .strictContactChecking = true,
                                                                                       .maxCount = particleCount});
    const int particles = sea->addGroup({{left, kSeaBottom - 340, right, kSeaBottom + 20}, {0.1, 0.6, 0.5, 1}, true});

    const auto ship = stage.addGroup({500, kRestLine - 180});
    std::vector<Fixture> hull;
    for (const auto& outline : kHull) {
        Fixture piece{.density = 0.7, .friction = 0.3, .bounce = 0.1, .filter = {.categoryBits = 2, .maskBits = 28}};
        for (const Point p : outline)
            piece.polygon.push_back({p.x, p.y - 35});
        hull.push_back(piece);
    }
    Body& body = *physics.addBody(*ship, BodyType::Dynamic, hull);
    body.setFixedRotation(true);
    body.setLinearDamping(0.1);
    body.setLinearVelocity({0, 100});

    Random random(1);
    std::vector<std::pair<Ref<Circle>, double>> waves;
    std::vector<double> stepMs;
    double restSum = 0;
    int restTicks = 0;
    const int ticks = 60 * kTicksPerSecond;
    for (int tick = 0; tick < ticks; ++tick) {
        const double now = runtime.nowMs();
        if (now >= 10'000 && waves.size() < kWavesAtOnce &&
            (waves.empty() || now >= waves.back().second - kWaveMs + kWaveMs / kWavesAtOnce)) {
            const bool big = waves.size() % 2 == 0;
            const double radius = big ? 120 : 36;
            const auto circle = stage.add<Circle>(1024 + random.real(-0.45, 0.45) * screenW,
                                                  big ? kSeaBottom - 350 : kSeaBottom - 110, radius);
            Body& fall = *physics.addBody(*circle, BodyType::Dynamic,
                                          {{.radius = radius, .density = big ? 1.0 : 3.0, .filter = {512, 0}}});
            fall.setFixedRotation(true);
            fall.setLinearDamping(0.1);
            fall.setLinearVelocity({0, 700});
            waves.push_back({circle, now + kWaveMs});
        }
        if (ship->x < 480) body.applyLinearImpulse({10, 0});
        if (ship->x > 520) body.applyLinearImpulse({-10, 0});
        stepMs.push_back(millisecondsOf([&] { runtime.tick(); }));
        std::erase_if(waves, [&](const auto& wave) {
            if (runtime.nowMs() < wave.second) return false;
            wave.first->removeSelf();
            return true;
        });
        if (runtime.nowMs() > 5000 && runtime.nowMs() <= 10'000) restSum += ship->y, ++restTicks;
    }

    const Liquid& water = sea->liquid();
    int lost = particles - water.count();
    for (int i = 0; i < water.count(); ++i) {
        const Point p = water.position(i);
        lost += p.x > left - 50 && p.x < right + 50 && p.y < kSeaBottom ? 0 : 1;
    }
    return Json::Object{{"stepMsP99", percentile(stepMs, 99)},
                        {"stepMsMedian", percentile(stepMs, 50)},
                        {"particles", particles},
                        {"shipRestY", restSum / restTicks},
                        {"lost", lost}};
}

}  // namespace romp::benchmark
