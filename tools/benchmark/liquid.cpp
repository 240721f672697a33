#include "benchmark/liquid.h"

#include <algorithm>
#include <cmath>

#include "benchmark/measure.h"
#include "platform/core/Random.h"
#include "platform/display/Group.h"
#include "platform/headless/Headless.h"
#include "playtest/driver/SeaTank.h"

namespace romp::benchmark {
namespace {

// The sea levels' tank on the narrowest screen whose water holds the most particles that a sea is given: discs of the
// particle radius fill 14 rows of its box, 165 a row. A sea of fewer particles is as deep in a narrower tank.
constexpr double kWidestScreenW = 165 * 24;
constexpr int kWavesAtOnce = 3;

}  // namespace

Json liquid(int particleCount) {
    const double screenW = kWidestScreenW * particleCount / kMostLiquidParticles;
    Headless machine;
    Runtime& runtime = machine.runtime();
    SeaTank tank(runtime, screenW, particleCount);

    Random random(1);
    std::vector<double> stepMs;
    double restSum = 0;
    int restTicks = 0;
    const int ticks = 60 * kTicksPerSecond;
    for (int tick = 0; tick < ticks; ++tick) {
        const double now = runtime.nowMs();
        if (now >= 10'000 && tank.waves.size() < kWavesAtOnce &&
            (tank.waves.empty() ||
             now >= tank.waves.back().second - SeaTank::kWaveMs + SeaTank::kWaveMs / kWavesAtOnce)) {
            tank.dropWave(1024 + random.real(-0.45, 0.45) * screenW, tank.waves.size() % 2 == 0);
        }
        tank.holdShip();
        stepMs.push_back(millisecondsOf([&] { runtime.tick(); }));
        tank.endWaves();
        if (runtime.nowMs() > 5000 && runtime.nowMs() <= 10'000) restSum += tank.ship->y, ++restTicks;
    }

    const Liquid& water = tank.sea->liquid();
    int lost = tank.particles - water.count();
    for (int i = 0; i < water.count(); ++i) {
        const Point p = water.position(i);
        lost += p.x > tank.left - 50 && p.x < tank.right + 50 && p.y < SeaTank::kSeaBottom ? 0 : 1;
    }
    return Json::Object{{"stepMsP99", percentile(stepMs, 99)},
                        {"stepMsMedian", percentile(stepMs, 50)},
                        {"particles", tank.particles},
                        {"shipRestY", restSum / restTicks},
                        {"lost", lost}};
}

}  // namespace romp::benchmark
