/*
 * Runs a Box2D world in fixed steps and couples particle liquids to it. Content units are divided
 * by the scale on the way into the engine and multiplied by it on the way out. An update passes
 * each body through synced(), alternates engine and liquid steps, writes the bodies back and
 * delivers contacts last. Liquids don't see the engine's shapes: gatherSolids turns them into
 * plain solids, and stepLiquids hands the resulting impulses back to the bodies. The engine's list
 * also holds a ground body without an object, which each walk over the bodies has to leave out.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/World.h"
#include "platform/time/Clock.h"

namespace romp {
namespace {

/// The engine caps the way a body goes in one step, and a bomb would exceed that in a whole tick.
constexpr int kStepsPerTick = 2;
// Two of these make one tick: at 60 ticks a second, a step would be 1/120 s.
constexpr float kStepSeconds = 1.0f / (kTicksPerSecond * kStepsPerTick);
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// A held body keeps up with the finger whatever it weighs.
constexpr double kTouchHertz = 8;
constexpr double kTouchDampingRatio = 0.9;
// A body of 2 kg may be pulled with up to 2000 N, an acceleration of 1000 m/s², about a hundred
// times the world's initial gravity of 9.8.
constexpr double kTouchNewtonsPerKilogram = 1000;

// Box2D does not allow a joint from a body to itself, so two different objects are required as
// well as two bodies.
bool canJoin(const DisplayObject& a, const DisplayObject& b) {
    return a.body() && b.body() && &a != &b;
}

struct RayCollector : b2RayCastCallback {
    struct Hit {
        b2Body* body;
        b2Vec2 point;
        b2Vec2 normal;
        float fraction;
    };

    // Returning 1 lets the ray go on at full length, so one fixture does not hide those behind it.
    // Box2D reports fixtures in no particular order; rayCast sorts them afterwards.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        hits.push_back({fixture->GetBody(), point, normal, fraction});
        return 1;
    }

    std::vector<Hit> hits;
};

}  // namespace

Physics::World::World() {
    const b2BodyDef definition;
    // The ground has no user data, so bodyOf must not be called on it. Being made first, it stays
    // at the end of the engine's list, where new bodies go to the front.
    ground = engine.CreateBody(&definition);
    // A force applied before a tick has to act in both of its steps, so update clears the forces
    // itself after the second.
    engine.SetAutoClearForces(false);
    engine.SetContactListener(&contacts);
    engine.SetDestructionListener(this);
}

Physics::Physics(Log& log) : world_(std::make_unique<World>()), log_(log) {}

// Takes bodies from the front of the list until the ground, the oldest, is all that remains. This
// relies on each removal taking its body out of the engine.
Physics::~Physics() {
    while (world_->engine.GetBodyList() != world_->ground)
        removeBody(bodyOf(*world_->engine.GetBodyList()).object_);
}

void Physics::setGravity(Point gravity) {
    world_->engine.SetGravity(toVec(gravity));
    // Box2D does not move sleeping bodies, so without this a resting one would ignore the new
    // gravity.
    world_->forEachBody([](Body& body) { body.setAwake(true); });
}

Body* Physics::addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures) {
    if (object.isRemoved()) return nullptr;
    // The collision handler outlives a change of body: it is taken out before removeBody destroys
    // its holder and put into the new one below. The other state of the old body is not carried
    // over here.
    auto postCollision = object.body_ ? std::move(object.body_->postCollision) : nullptr;
    removeBody(object);
    object.body_.reset(new Body(*this, object, type));
    object.body_->postCollision = std::move(postCollision);
    // A fixture that is refused does not stop the rest, so the answer may be a body with fewer
    // fixtures than were given, or none.
    for (const Fixture& fixture : fixtures) {
        if (!object.body_->addFixture(fixture) && !object.showsOnlyStandIns()) {
            log_.report("WARNING: a shape without area was left out of the body of \"" + object.myName + "\".");
        }
    }
    object.body_->wakeContacts();
    return object.body();
}

void Physics::removeBody(DisplayObject& object) {
    object.body_.reset();
}

Joint Physics::newTouchJoint(DisplayObject& object, Point anchor) {
    // The engine divides by the held body's mass.
    if (!object.body() || object.body()->mass() <= 0) return {};
    b2MouseJointDef definition;
    definition.bodyA = world_->ground;
    definition.bodyB = &object.body()->synced();
    definition.target = toVec(anchor, scale_);
    Joint joint(*world_->engine.CreateJoint(&definition), scale_);
    // The limit is worked out from the mass at this moment; a later change of mass does not alter
    // it.
    joint.setMaxForce(kTouchNewtonsPerKilogram * object.body()->mass());
    joint.setFrequency(kTouchHertz);
    joint.setDampingRatio(kTouchDampingRatio);
    object.body()->setAwake(true);
    return joint;
}

Joint Physics::newWeldJoint(DisplayObject& a, DisplayObject& b, Point anchor) {
    if (!canJoin(a, b)) return {};
    b2WeldJointDef definition;
    // Initialize takes the anchor in world metres and records how the bodies stand now, and the
    // weld holds them so. At a scale of 30, an anchor at x = 60 becomes 2 m.
    definition.Initialize(&a.body()->synced(), &b.body()->synced(), toVec(anchor, scale_));
    return {*world_->engine.CreateJoint(&definition), scale_};
}

Joint Physics::newPivotJoint(DisplayObject& a, DisplayObject& b, Point anchor) {
    if (!canJoin(a, b)) return {};
    b2RevoluteJointDef definition;
    definition.Initialize(&a.body()->synced(), &b.body()->synced(), toVec(anchor, scale_));
    return {*world_->engine.CreateJoint(&definition), scale_};
}

Joint Physics::newDistanceJoint(DisplayObject& a, DisplayObject& b, Point anchorA, Point anchorB) {
    if (!canJoin(a, b)) return {};
    b2DistanceJointDef definition;
    // The distance between the two anchors at this moment becomes the joint's rest length.
    definition.Initialize(&a.body()->synced(), &b.body()->synced(), toVec(anchorA, scale_), toVec(anchorB, scale_));
    return {*world_->engine.CreateJoint(&definition), scale_};
}

void Physics::addLiquid(Liquid& liquid) {
    // Adding a liquid twice has no effect; a second entry would step it twice as fast. The list
    // does not own the liquid, which must be removed before it is destroyed.
    if (std::ranges::find(world_->liquids, &liquid) == world_->liquids.end()) world_->liquids.push_back(&liquid);
}

void Physics::removeLiquid(Liquid& liquid) {
    std::erase(world_->liquids, &liquid);
}

int Physics::fillLiquid(Liquid& liquid, const LiquidGroup& group) {
    world_->forEachBody([](Body& body) { body.synced(); });
    gatherSolids();
    return liquid.addGroup(group, world_->solids);
}

// Fills two lists in parallel: solids[k] is a piece of solidBodies[k], and stepLiquids depends on
// that match. A body with three solid fixtures appears three times. Edge and chain shapes are left
// out along with sensors.
void Physics::gatherSolids() {
    auto& solids = world_->solids;
    auto& bodies = world_->solidBodies;
    solids.clear();
    bodies.clear();
    const auto toContent = [this](b2Vec2 vector) { return toPoint(vector, scale_); };
    for (b2Body* body = world_->engine.GetBodyList(); body; body = body->GetNext()) {
        if (body == world_->ground || !body->IsEnabled()) continue;
        const bool isDynamic = body->GetType() == b2_dynamicBody && body->GetMass() > 0;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            if (fixture->IsSensor()) continue;
            LiquidSolid solid;
            if (fixture->GetType() == b2Shape::e_circle) {
                const auto& circle = *static_cast<const b2CircleShape*>(fixture->GetShape());
                solid.centre = toContent(body->GetWorldPoint(circle.m_p));
                solid.radius = circle.m_radius * scale_;
            } else if (fixture->GetType() == b2Shape::e_polygon) {
                const auto& polygon = *static_cast<const b2PolygonShape*>(fixture->GetShape());
                for (int k = 0; k < polygon.m_count; ++k)
                    solid.polygon.push_back(toContent(body->GetWorldPoint(polygon.m_vertices[k])));
            } else {
                continue;
            }
            // A dynamic body of 4 kg gets 0.25. Zero marks a body that the liquid cannot move, and
            // the test for mass above also keeps this from dividing by zero.
            solid.inverseMass = isDynamic ? 1 / body->GetMass() : 0;
            solid.massCentre = toContent(body->GetWorldCenter());
            solid.velocity = toContent(body->GetLinearVelocity());
            solid.angularVelocity = body->GetAngularVelocity();
            solids.push_back(std::move(solid));
            bodies.push_back(body);
        }
    }
}

void Physics::stepLiquids(double seconds) {
    if (world_->liquids.empty()) return;
    // The solids are gathered anew after each engine step, because the bodies have just moved. All
    // liquids then meet the same list.
    gatherSolids();
    const Point gravity = toPoint(world_->engine.GetGravity(), scale_);
    for (Liquid* liquid : world_->liquids)
        liquid->step(seconds, gravity, scale_, world_->solids);
    for (size_t k = 0; k < world_->solids.size(); ++k) {
        const LiquidSolid& solid = world_->solids[k];
        if (!(solid.inverseMass > 0)) continue;
        b2Body& body = *world_->solidBodies[k];
        // Impulses are already in newton seconds, so no scale is applied. 2 N s on a body of 4 kg
        // changes its velocity by 0.5 m/s, which moves it from the next engine step on. The turn
        // is given separately, as the linear part acts at the centre of mass.
        body.ApplyLinearImpulseToCenter(toVec(solid.impulse), true);
        body.ApplyAngularImpulse(static_cast<float>(solid.angularImpulse), true);
    }
}

std::vector<RayHit> Physics::rayCast(Point from, Point to) {
    const b2Vec2 start = toVec(from, scale_);
    const b2Vec2 end = toVec(to, scale_);
    // Box2D requires a ray of some length. Written this way round, the test also turns away
    // coordinates that are not numbers.
    if (!(b2DistanceSquared(start, end) > 0)) return {};
    world_->forEachBody([](Body& body) { body.synced(); });
    RayCollector collector;
    world_->engine.RayCast(&collector, start, end);
    std::ranges::stable_sort(collector.hits, {}, &RayCollector::Hit::fraction);

    std::vector<RayHit> hits;
    for (const auto& hit : collector.hits) {
        auto object = bodyOf(*hit.body).object_.shared_from_this();
        // Hits are sorted by now, so the first for an object is its nearest. With fixtures hit at
        // fractions 0.2 and 0.5, just the one at 0.2 is kept.
        if (std::ranges::find(hits, object, &RayHit::object) != hits.end()) continue;
        // The normal is a direction of length 1, so it is not scaled.
        hits.push_back({std::move(object), toPoint(hit.point, scale_), toPoint(hit.normal)});
    }
    return hits;
}

void Physics::update() {
    if (!isRunning_) return;
    world_->forEachBody([](Body& body) { body.synced(); });
    for (int step = 0; step < kStepsPerTick; ++step) {
        world_->engine.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
        stepLiquids(kStepSeconds);
    }
    world_->engine.ClearForces();
    world_->forEachBody([](Body& body) { body.writeBack(); });
    // Contacts wait until the engine is out of its step, during which Box2D forbids making or
    // destroying bodies, and until writeBack has run for each body.
    world_->contacts.deliver();
}

int Physics::bodyCount() const {
    // Leaves out the ground.
    return world_->engine.GetBodyCount() - 1;
}

}  // namespace romp
