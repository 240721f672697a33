/*
 * Builds a small stretch of sea straight on the runtime's stage: static walls, a block of liquid
 * and a ship falling towards it. The constructor starts the physics and leaves everything ready
 * for the first tick. After that the caller sets the pace, calling holdShip once a tick and
 * endWaves often enough to clear out the circles that dropWave adds. Heights grow downwards, so
 * smaller y values are higher up.
 */
#include "playtest/driver/SeaTank.h"

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Physics.h"

namespace romp {
namespace {

// Two fixtures collide when each one's category is in the other's mask: the walls' 4 is in the
// ship's mask, and the ship's 2 is in the walls'.
constexpr Filter kWalls{.categoryBits = 4, .maskBits = 2};
constexpr Filter kShip{.categoryBits = 2, .maskBits = 4 | 8 | 16};

/// The ship's hull, before the sea kit moves it 35 up.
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

// The members are initialised in the order the class declares them, so left and right are ready
// when inside uses them. A screen 2048 wide gives 0 and 2048, with inside running from -50 to
// 2098.
SeaTank::SeaTank(Runtime& runtime, double screenW, int maxParticles)
    : width(screenW),
      left(1024 - screenW / 2),
      right(1024 + screenW / 2),
      inside{left - 50, -1e9, right + 50, kSeaBottom},
      runtime_(runtime) {
    Physics& physics = runtime.physics();
    physics.setScale(30);
    physics.setGravity({0, 10});
    physics.start();
    // The floor is twice the screen's width, and the side walls' inner faces lie on the edges of
    // inside, so the two must change together.
    wall({1024 - screenW, kSeaBottom, 1024 + screenW, kSeaBottom + 100});
    wall({left - 150, kSeaBottom + 100 - kScreenH, left - 50, kSeaBottom + 100});
    wall({right + 50, kSeaBottom + 100 - kScreenH, right + 150, kSeaBottom + 100});

    Group& stage = runtime.stage();
    sea = stage.add<LiquidSystem>("levels/seaCommon/liquid_particle.png", LiquidSettings{.particleRadius = 12,
                                                                                         .imageRadius = 14,
                                                                                         .gravityScale = 9,
                                                                                         .strictContactChecking = true,
                                                                                         .maxCount = maxParticles});
    particles = sea->addGroup({{left, kSeaBottom - 340, right, kSeaBottom + 20}, {0.1, 0.6, 0.5, 1}, true});

    ship = stage.addGroup({500, kRestLine - 180});
    std::vector<Fixture> hull;
    // The outlines share corners with their neighbours, so together they form one hull without
    // gaps.
    for (const auto& outline : kHull) {
        Fixture piece{.density = 0.7, .friction = 0.3, .bounce = 0.1, .filter = kShip};
        for (const Point p : outline)
            piece.polygon.push_back({p.x, p.y - 35});
        hull.push_back(piece);
    }
    Body& body = *physics.addBody(*ship, BodyType::Dynamic, hull);
    body.setFixedRotation(true);
    body.setLinearDamping(0.1);
    body.setLinearVelocity({0, 100});
}

void SeaTank::holdShip() const {
    // Between 480 and 520 the ship drifts freely. The impulse is applied on each call, so calling
    // more than once a tick would strengthen the hold.
    if (ship->x < 480) ship->body()->applyLinearImpulse({10, 0});
    if (ship->x > 520) ship->body()->applyLinearImpulse({-10, 0});
}

void SeaTank::dropWave(double x, bool big) {
    const double radius = big ? 120 : 36;
    const auto circle = runtime_.stage().add<Circle>(x, big ? kSeaBottom - 350 : kSeaBottom - 110, radius);
    // The empty mask lets the circle fall through the floor. With three times the density, the
    // small one still has only about 27% of the big one's mass.
    Body& body = *runtime_.physics().addBody(*circle, BodyType::Dynamic,
                                             {{.radius = radius, .density = big ? 1.0 : 3.0, .filter = {512, 0}}});
    body.setFixedRotation(true);
    body.setLinearDamping(0.1);
    body.setLinearVelocity({0, 700});
    waves.push_back({circle, runtime_.nowMs() + kWaveMs});
}

void SeaTank::endWaves() {
    std::erase_if(waves, [&](const auto& wave) {
        // A wave dropped at 2000 ms goes at the first call from 2800 ms on. It leaves the stage
        // before the list lets go of it.
        if (runtime_.nowMs() < wave.second) return false;
        wave.first->removeSelf();
        return true;
    });
}

void SeaTank::wall(Bounds b) const {
    const auto object = runtime_.stage().add<Rectangle>(b.centre().x, b.centre().y, b.width(), b.height());
    runtime_.physics().addBody(*object, BodyType::Static, {{.filter = kWalls}});
}

}  // namespace romp
