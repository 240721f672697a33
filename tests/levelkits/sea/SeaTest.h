#pragma once

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/ShipSounds.h"
#include "platform/physics/Physics.h"
#include "support/RuntimeTest.h"
#include "toolkit/Toolkit.h"

namespace romp::test {

/// A running physics world and the sea kit's context on a 4:3 screen. It fails its test on any error line.
class SeaTest : public RuntimeTest {
protected:
    SeaTest() : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}}) {
        runtime.physics().setGravity({0, 10});
        runtime.physics().start();
    }
    void TearDown() override { EXPECT_THAT(player.errors(), testing::IsEmpty()); }

    /// Ticks until the condition holds, for at most that long.
    bool waitFor(const std::function<bool()>& condition, double ms = 3000) {
        for (double waited = 0; waited < ms && !condition(); waited += 1000.0 / 30)
            player.tick();
        return condition();
    }

    Toolkit toolkit{runtime, {}};
    const Screen& screen = toolkit.screen;
    CommonGraphics graphics{toolkit};
    ShipSounds shipSounds{toolkit, false};
    SeaContext sea{toolkit,
                   graphics,
                   shipSounds.soundsTable(),
                   SeaLevel::Rocks,
                   toolkit.screen.halfH + 260,
                   {.ship = {2, 65535},
                    .withShip = {4, 2},
                    .rocks = {8, 34},
                    .bombsWithShip = {16, 2},
                    .bombsWithRocks = {32, 72},
                    .withWater = {512, 0}}};
};

/// A household that counts what is asked of it.
class CountingHousehold : public Household {
public:
    void fire(Ship&) override { ++fired; }
    void reset() override { ++resets; }
    int fired = 0;
    int resets = 0;
};

}  // namespace romp::test
