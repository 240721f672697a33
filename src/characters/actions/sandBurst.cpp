/*
 * Makes a burst of grain images near the digger and gives each a physics body and one push. A
 * repeating timer on the grain watches for its landing. From then on the body is switched off and
 * tweens take over: a hop or an equal wait, then a fade whose end removes the grain. The sideways
 * push also decides how far and how high a grain hops, so the force travels on as `drift`.
 */
#include "characters/actions/sandBurst.h"

#include "characters/Character.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr Size kGrainSize{34, 28};
constexpr double kBodyHalfSide = 11;
constexpr double kGroundAboveDigger = 180;
constexpr double kLandingPollMs = 50;
constexpr double kLongestDrift = 60;

// Drift and hop run on one grain at the same time, so each has an index of its own.
constexpr int kDriftSlot = 1;
constexpr int kHopSlot = 2;
constexpr int kFadeSlot = 3;

/// A whole number between two ends, times a unit.
struct Draw {
    int low;
    int high;
    double unit = 1;

    // With {3, 6, 0.1} the results are 0.3, 0.4, 0.5 or 0.6.
    double operator()(Random& random) const { return unit * random.between(low, high); }
};

struct Burst {
    int grains;
    Draw scale;
    Draw ahead;
    Draw above;
    double (*forceX)(Random&);
    Draw forceY;
    // The largest pushes that `forceX` can give each way, for scaling the drift. They must follow
    // that function: 0.003 times 3 is 0.009 to the right, and 0.003 times 9 is 0.027 to the left.
    double maxForceRight;
    double maxForceLeft;
};

double stabForceX(Random& random) {
    return 0.01 * random.between(-2, 2);
}

/// Most of the shovelful flies far to the left.
double throwForceX(Random& random) {
    // Kind 1 may go as far right as 3, kinds 2 and 3 stop at 0, and the others stay between -9 and
    // -5.
    const int kind = random.upTo(9);
    return 0.003 * random.between(-9, kind == 1 ? 3 : kind <= 3 ? 0 : -5);
}

constexpr Burst kStab{10, {3, 6, 0.1}, {430, 550}, {0, 0}, stabForceX, {-3, -1, 0.01}, 0.02, 0.02};
constexpr Burst kThrow{30, {4, 8, 0.1}, {380, 500}, {480, 580}, throwForceX, {-6, -4, 0.01}, 0.009, 0.027};

void fadeAway(DisplayObject& grain) {
    common::gradualAlpha({.obj = grain,
                          .v1 = 0,
                          .dur = 250,
                          .del = grain.runtime().random().between(300, 500),
                          .transIndex = kFadeSlot,
                          .func = [&grain] { grain.removeSelf(); }});
}

/// Half of the grains hop, and those drift on the way that they were thrown.
void land(DisplayObject& grain, double drift) {
    // The body must stop first, or physics would go on moving the grain against the tweens.
    grain.body()->setActive(false);
    Random& random = grain.runtime().random();
    const bool hops = random.upTo(2) == 1;
    const double height = !hops ? 0 : drift > 0 ? 50 : drift < 0 ? 15 : random.between(10, 35);
    const double ms = common::twoDistMatch(height, 10, 35, 80, 200);
    if (hops && drift != 0) {
        common::moveXY(
            {.obj = grain, .x = grain.x + drift, .dur = 2 * ms, .ease = easing::inOutQuad, .transIndex = kDriftSlot});
    }
    const auto moveY = [&grain, ms](double y, Easing ease, Callback then) {
        common::moveXY(
            {.obj = grain, .y = y, .dur = ms, .ease = ease, .transIndex = kHopSlot, .func = std::move(then)});
    };
    // The present `y` is stored before the rise, so the fall returns to it. A grain that does not
    // hop passes through both steps at height 0 and fades after the same chain.
    moveY(grain.y - height, easing::outQuad,
          [&grain, moveY, y = grain.y] { moveY(y, easing::outBounce, [&grain] { fadeAway(grain); }); });
}

void throwGrain(DisplayObject& grain, const Burst& burst, double groundY) {
    Runtime& runtime = grain.runtime();
    const Point force{burst.forceX(runtime.random()), burst.forceY(runtime.random())};
    const double side = kBodyHalfSide;
    const Fixture square{.polygon = {{-side, -side}, {side, -side}, {side, side}, {-side, side}},
                         .density = 0.1,
                         .friction = 1,
                         .bounce = 0.3,
                         .isSensor = true};
    runtime.physics().addBody(grain, BodyType::Dynamic, {square})->applyForce(force);

    // Scales the push to at most 60 either way: in a throw, -0.018 gives 60 * -0.018 / 0.027 =
    // -40. A push of 0 gives no drift.
    const double drift = kLongestDrift * force.x / (force.x > 0 ? burst.maxForceRight : burst.maxForceLeft);
    grain.myTimer = runtime.timers().every(kLandingPollMs, [&grain, groundY, drift] {
        // Y grows downwards. A stab's grains start below the ground line, so without the speed
        // test they would land while still rising.
        if (grain.body()->linearVelocity().y <= 0 || grain.y <= groundY) return;
        land(grain, drift);
        grain.myTimer.cancel();
    });
}

}  // namespace

void digSandBurst(Character& digger, SandBurst type, const std::string& grain) {
    const Burst& burst = type == SandBurst::Stab ? kStab : kThrow;
    const Posture& posture = digger.getActive();
    const Point origin = posture.group->position();
    const int facing = posture.side == Side::Right ? 1 : -1;
    Group* const layer = digger.getFrontDepthObj().group->parent();
    if (!layer) return;

    Random& random = digger.runtime().random();
    for (int i = 0; i < burst.grains; ++i) {
        const auto lump = layer->add<Image>(grain, kGrainSize.width, kGrainSize.height);
        common::reorderGroup({.group = layer, .objToInsert = lump, .objReference = digger.getBackDepthObj().group});
        lump->scale(burst.scale(random));
        lump->setPosition({origin.x + facing * burst.ahead(random), origin.y - burst.above(random)});
        throwGrain(*lump, burst, origin.y - kGroundAboveDigger);
    }
}

}  // namespace romp
