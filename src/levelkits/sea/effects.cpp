/*
 * Produces the sea's collision effects: pieces flung through the air, waves, smoke and rock
 * splinters. A flung piece is an existing picture that gets a sensor body, two kinds of push and
 * usually a fade. The other effects add a new object beside the one that was hit, do nothing if
 * that one has no parent, and carry their own timers, which remove them again without help from
 * the caller.
 */
#include "levelkits/sea/effects.h"

#include "levelkits/sea/SeaContext.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

// How one piece is flung: `impulse` acts along y, and `spin` is turned the other way half of the
// time unless `randomSign` is off.
struct Throw {
    double density;
    double impulse;
    double spin;
    bool randomSign = true;
};

Throw throwOf(SeaContext& sea, const DisplayObject& piece, PieceKind kind) {
    const bool half = sea.halfSizeArt;
    Random& random = sea.random;
    switch (kind) {
        case PieceKind::CrewMember: return {half ? 4.0 : 1.0, random.between(50, 100) * 2.0, half ? 300.0 : 1600.0};
        case PieceKind::ShipPart: return {half ? 4.0 : 1.0, random.between(50, 100) * 5.0, half ? 5000.0 : 10000.0};
        // The gem draws nothing at random, and its impulse is negative, opposite in direction to
        // that of the other kinds.
        case PieceKind::Gem: return {0.3, half ? -40.0 : -260.0, half ? -250.0 : -2200.0, false};
        case PieceKind::Other: break;
    }
    // Larger pieces are thrown harder, so that big and small fly alike.
    const Bounds bounds = piece.localBounds().value_or(Bounds{});
    // The scales are taken without sign, as a mirrored piece would otherwise have a negative area.
    // A piece of 200 by 100 at scale 1.5 covers 300 * 150 = 45000, so its impulse is 120 to 150
    // and its spin 320 to 640. A piece without bounds counts as area 0 and gets the weakest throw.
    const double area = bounds.width() * std::abs(piece.xScale) * bounds.height() * std::abs(piece.yScale);
    const auto [a, b] = area < 30000   ? std::pair{0.8, 3.0}
                        : area < 60000 ? std::pair{1.5, 8.0}
                        : area < 90000 ? std::pair{3.0, 12.0}
                                       : std::pair{7.0, 20.0};
    return {half ? 0.5 : 0.15, random.between(80, 100) * a, random.between(40, 80) * b};
}

/// A spin as two opposite pushes on either side of the centre, which leave the piece's flight alone.
void applyAngularImpulse(Body& body, const DisplayObject& piece, double impulse, double unitsPerMetre) {
    constexpr double kArm = 30;
    // The two arms together span 60 units, and the scale cancels out: an impulse of 600 gives a
    // push of 10 on each side.
    const double push = impulse / (2 * kArm / unitsPerMetre) / unitsPerMetre;
    body.applyLinearImpulse({0, push}, Point{piece.x + kArm, piece.y});
    body.applyLinearImpulse({0, -push}, Point{piece.x - kArm, piece.y});
}

constexpr double kWaveRadius = 120;
constexpr double kWaveFallSpeed = 700;
constexpr double kWaveLifeMs = 800;
constexpr double kWaveDropAboveSea = 350;
constexpr double kWaveDropBefore = 200;

}  // namespace

void explodePiece(SeaContext& sea, DisplayObject& piece, ExplodeParams params) {
    const Throw thrown = throwOf(sea, piece, params.kind);
    // Running transitions would go on writing to the piece while physics moves it.
    common::cancelAllTrans(piece);
    Body* body = common::addPhBody({.obj = piece,
                                    .isSensor = true,
                                    .density = thrown.density,
                                    .linDamp = 0.1,
                                    .fixRot = false,
                                    .fixRotTouched = false});
    // Without a body the piece is neither thrown nor faded, and `onComplete` is not called.
    if (!body) return;
    const double spin = thrown.randomSign && sea.random.between(0, 1) == 1 ? -thrown.spin : thrown.spin;
    const int quarter = static_cast<int>(piece.height() / 4);
    body->applyLinearImpulse({0, thrown.impulse}, Point{piece.x, piece.y + sea.random.between(-quarter, quarter)});
    applyAngularImpulse(*body, piece, spin, sea.runtime.physics().scale());
    // Here the piece keeps both its body and its present alpha, and `onComplete` runs at once
    // instead of after the fade.
    if (params.skipRemoveBody) {
        if (params.onComplete) params.onComplete();
        return;
    }
    // Ship parts and crew keep their bodies after the fade; gems and other pieces lose theirs.
    const bool losesBody = params.kind != PieceKind::ShipPart && params.kind != PieceKind::CrewMember;
    common::gradualAlpha({.obj = piece,
                          .v1 = params.finalAlpha,
                          .dur = 600,
                          .del = params.removeBodyDelay,
                          .transIndex = 1,
                          .func = [&piece, losesBody, onComplete = std::move(params.onComplete)] {
                              // `piece` is held by reference, so it has to exist until the delay
                              // and the 600 ms fade are over.
                              if (losesBody) common::removeAndClearPhBody(piece);
                              if (onComplete) onComplete();
                          }});
}

// The wave comes from an unseen circle that plunges into the water: its alpha is 0 and its filter
// lets it meet the water.
void createWaveCircle(SeaContext& sea, const WaveParams& params) {
    Group* parent = params.obj.parent();
    if (!parent) return;
    const double radius = kWaveRadius * params.sizeRatio;
    const auto circle = parent->add<Circle>(0.0, 0.0, radius);
    circle->alpha = 0;
    circle->x = params.obj.x + params.offX - (params.atObject ? 0 : kWaveDropBefore);
    // The height is measured from the sea bottom, not from the object, so the drop is the same
    // wherever the object is. With the bottom at 700 and no offset the circle starts at 350.
    circle->y = sea.seaBottomY - kWaveDropAboveSea + params.offY;
    Body* body = common::addPhBody({.obj = circle,
                                    .bodyRadius = radius,
                                    .filter = sea.filters.withWater,
                                    .density = params.density,
                                    .linDamp = 0.1,
                                    .fixRot = true});
    if (!body) return;
    body->setLinearVelocity({0, kWaveFallSpeed});
    // The speed is set in advance and the body then put to rest, so the circle hangs still through
    // the delay and starts at full speed on release.
    body->setActive(false);
    const auto release = [circle = circle.get()] {
        if (Body* plunging = circle->body()) plunging->setActive(true);
        // The life is counted from the release, not from the creation, so a long delay does not
        // shorten the plunge.
        circle->myTimers[1] = circle->runtime().timers().after(kWaveLifeMs, [circle] { circle->removeSelf(); });
    };
    if (params.delay > 0) {
        circle->myTimers[1] = sea.runtime.timers().after(params.delay, release);
    } else {
        release();
    }
}

void showHitSmoke(SeaContext& sea, DisplayObject& hitObj, Point at, bool stays) {
    Group* parent = hitObj.parent();
    if (!parent) return;
    const char* file = sea.level == SeaLevel::Rocks ? "js_rocks_smoke.json" : "js_octrocks_smoke.json";
    const auto smoke = parent->add<Emitter>(file);
    smoke->setPosition(at);
    // Taken at the moment of the hit, so that the smoke keeps its place on the rock instead of
    // jumping to the rock's centre.
    const double keptDistance = at.x - hitObj.x;
    // Directly in front of the ship, behind the water and whatever else the layer holds over it.
    if (DisplayObject* ship = sea.ship; ship && ship->parent()) {
        common::reorderGroup(
            {.group = ship->parent(), .objToInsert = smoke, .type = common::Reorder::Aft, .objReference = ship});
    }
    if (!stays) {
        // Follows the rock as the course scrolls it, and sinks.
        smoke->myTimers.add(
            sea.runtime.timers().every(10, [smoke = smoke.get(), rock = hitObj.shared_from_this(), keptDistance] {
                // The shared pointer keeps the rock's memory valid, but the rock may have left the
                // display; the smoke then stays where it is.
                if (!isLive(rock)) return;
                smoke->x = rock->x + keptDistance;
                smoke->y += 2;
            }));
    }
    // Emission stops after one second, and the emitter lives another 1800 ms so that the particles
    // already in the air can fade instead of vanishing.
    smoke->myTimer = sea.runtime.timers().after(1000, [smoke = smoke.get()] {
        smoke->stop();
        smoke->myTimer = smoke->runtime().timers().after(1800, [smoke] { common::cleanUpDisplaySingleObject(smoke); });
    });
}

void showRockParticles(SeaContext& sea, DisplayObject& rock, Point at) {
    Group* parent = rock.parent();
    if (!parent) return;
    const auto burst = parent->add<Emitter>("js_rock_particles.json");
    burst->setPosition(at);
    // Places the burst directly in front of the rock in the same group. `skipXY` leaves the
    // position just set as it is.
    common::reorderGroup(
        {.group = parent, .objToInsert = burst, .type = common::Reorder::Aft, .objReference = rock, .skipXY = true});
    burst->myTimer =
        sea.runtime.timers().after(1500, [burst = burst.get()] { common::cleanUpDisplaySingleObject(burst); });
}

}  // namespace romp
