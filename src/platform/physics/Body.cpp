/*
 * Keeps a display object and its rigid body at one pose, converting between content units and
 * degrees on one side and the engine's metres and radians on the other. `agreed_` holds the pose
 * the two last shared: `synced` compares the object with it and pushes a change into the engine,
 * and `writeBack` carries the engine's result to the object. `synced` has to run before
 * `writeBack`, which would otherwise overwrite what the game wrote into the object in between.
 * Changes that sleeping neighbours would miss go through `wakeContacts`.
 */
#include "platform/physics/Body.h"

#include "platform/display/DisplayObject.h"
#include "platform/physics/World.h"

namespace romp {
namespace {

// `Dynamic` shares the final return with any value outside the enum, so every input gives an
// engine type.
b2BodyType toEngine(BodyType type) {
    switch (type) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

std::vector<Point> corners(const Bounds& box) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

/// The engine asserts on a polygon that has no triangle left once it has welded close vertices.
bool isSolid(const std::vector<b2Vec2>& vertices) {
    std::vector<b2Vec2> apart;
    for (const b2Vec2& vertex : vertices) {
        // Compares with the kept vertices only, so a run of close ones collapses into its first.
        const auto isClose = [&](const b2Vec2& kept) { return b2Distance(kept, vertex) < 0.5f * b2_linearSlop; };
        if (std::ranges::none_of(apart, isClose)) apart.push_back(vertex);
    }
    // Measures triangles from the first two kept vertices; the absolute value accepts either
    // winding. With fewer than three kept, the loop does not run and the answer is false.
    for (size_t i = 2; i < apart.size(); ++i) {
        if (std::abs(b2Cross(apart[1] - apart[0], apart[i] - apart[0])) > 4 * b2_epsilon) return true;
    }
    return false;
}

/// The engine looks at a pair only while one of the two is awake, which a static body never is. So one that appears
/// somewhere has to wake what sleeps there.
void wakeSleepersUnder(b2Body& body) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            // True asks the engine to go on with the query; false would stop at the first fixture
            // found.
            return true;
        }
    } waker;
    // A disabled body has no boxes in the broad phase, so `GetAABB` below may only be asked of an
    // enabled one.
    if (body.GetType() != b2_staticBody || !body.IsEnabled()) return;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext())
        body.GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
}

}  // namespace

// `agreed_` starts as the object's present pose, so the first `synced` finds nothing to do unless
// the game moves the object first. The engine's body stores this object's address, so a `Body` has
// to stay where it was made.
Body::Body(Physics& physics, DisplayObject& object, BodyType type)
    : physics_(physics), object_(object), agreed_{object.position(), object.rotation} {
    b2BodyDef definition;
    definition.type = toEngine(type);
    definition.position = toVec(agreed_.position, physics.scale());
    definition.angle = static_cast<float>(toRadians(agreed_.rotation));
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = physics.world_->engine.CreateBody(&definition);
}

Body::~Body() {
    // Comes first because the contact list goes with the engine's body.
    wakeContacts();
    body_->GetWorld()->DestroyBody(body_);
}

bool Body::addFixture(const Fixture& fixture) {
    b2FixtureDef definition;
    definition.density = static_cast<float>(fixture.density);
    definition.friction = static_cast<float>(fixture.friction);
    definition.restitution = static_cast<float>(fixture.bounce);
    definition.isSensor = fixture.isSensor;
    definition.filter.categoryBits = fixture.filter.categoryBits;
    definition.filter.maskBits = fixture.filter.maskBits;
    definition.filter.groupIndex = fixture.filter.groupIndex;

    // Shapes are given from the object's local origin, while the body sits at its position, so
    // each point is shifted by the anchor offset.
    const Point origin = object_.anchorOffset();
    if (fixture.radius) {
        b2CircleShape circle;
        circle.m_p = toVec(origin, physics_.scale());
        // At a scale of 30 units a metre, a radius of 15 becomes 0.5 metres.
        circle.m_radius = static_cast<float>(*fixture.radius / physics_.scale());
        definition.shape = &circle;
        // A radius of zero or less returns false before the engine sees it. The engine copies the
        // shape, so a local one will do.
        return *fixture.radius > 0 && body_->CreateFixture(&definition);
    }

    std::vector<b2Vec2> vertices;
    for (Point p : fixture.polygon.empty() ? corners(object_.localBounds().value_or(Bounds{})) : fixture.polygon) {
        vertices.push_back(toVec(origin + p, physics_.scale()));
    }
    // A polygon with more corners than the engine takes goes in as a fan of pieces.
    bool added = false;
    // Every piece takes a run of corners and closes it with corner 0, and the next run starts on
    // the last corner of the one before, so no gap is left. With a limit of 8 and 10 corners, the
    // pieces are 1 to 7 with 0, then 7 to 9 with 0.
    for (size_t first = 1; first + 1 < vertices.size(); first += b2_maxPolygonVertices - 2) {
        const size_t end = std::min(vertices.size(), first + b2_maxPolygonVertices - 1);
        std::vector<b2Vec2> piece(vertices.begin() + first, vertices.begin() + end);
        piece.push_back(vertices.front());
        // A flat piece is left out without undoing the others: `added` keeps what an earlier piece
        // set.
        if (!isSolid(piece)) continue;
        b2PolygonShape polygon;
        polygon.Set(piece.data(), static_cast<int>(piece.size()));
        definition.shape = &polygon;
        added = body_->CreateFixture(&definition);
    }
    return added;
}

b2Body& Body::synced() {
    const Pose pose{object_.position(), object_.rotation};
    // The sum is finite only if all three numbers are, so one NaN or infinity keeps the whole pose
    // out of the engine, which stays at the last good one.
    if (pose != agreed_ && std::isfinite(pose.position.x + pose.position.y + pose.rotation)) {
        agreed_ = pose;
        body_->SetTransform(toVec(pose.position, physics_.scale()), static_cast<float>(toRadians(pose.rotation)));
        // `SetTransform` leaves a sleeping body asleep, and it would hang at its new place.
        body_->SetAwake(true);
        // The contact list still names the neighbours at the old place, as the engine revises it
        // in the next step; what rested on this body there has to wake and fall.
        wakeContacts();
    }
    return *body_;
}

void Body::writeBack() {
    if (body_->GetType() == b2_staticBody || !body_->IsEnabled()) return;
    // What the engine did not change keeps the game's exact value, which a float would round.
    if (body_->GetPosition() != toVec(agreed_.position, physics_.scale())) {
        agreed_.position = toPoint(body_->GetPosition(), physics_.scale());
    }
    if (body_->GetAngle() != static_cast<float>(toRadians(agreed_.rotation))) {
        agreed_.rotation = toDegrees(body_->GetAngle());
    }
    object_.setPosition(agreed_.position);
    object_.rotation = agreed_.rotation;
}

void Body::wakeContacts() {
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    // The list has no entry yet for a static body that has just arrived, so those under it are
    // looked up by their boxes.
    wakeSleepersUnder(*body_);
}

BodyType Body::type() const {
    if (body_->GetType() == b2_staticBody) return BodyType::Static;
    return body_->GetType() == b2_kinematicBody ? BodyType::Kinematic : BodyType::Dynamic;
}

void Body::setType(BodyType type) {
    // Goes through `synced` so that a pose written just before the switch is not lost.
    synced().SetType(toEngine(type));
}

bool Body::isSensor() const {
    for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) return true;
    }
    return false;
}

void Body::setSensor(bool sensor) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetSensor(sensor);
    wakeContacts();
}

bool Body::isActive() const {
    return body_->IsEnabled();
}

void Body::setActive(bool active) {
    // Returning early keeps a repeated call from waking the body and its neighbours.
    if (active == isActive()) return;
    // Disabling destroys the contacts, so they are walked before it; enabling creates the boxes
    // that `wakeSleepersUnder` needs, so there the call comes after.
    if (!active) wakeContacts();
    synced().SetEnabled(active);
    if (active) wakeContacts();
    body_->SetAwake(true);
}

void Body::setBullet(bool bullet) {
    body_->SetBullet(bullet);
}

bool Body::isAwake() const {
    return body_->IsAwake();
}

void Body::setAwake(bool awake) {
    body_->SetAwake(awake);
}

bool Body::isFixedRotation() const {
    return body_->IsFixedRotation();
}

void Body::setFixedRotation(bool fixed) {
    body_->SetFixedRotation(fixed);
}

void Body::setGravityScale(double scale) {
    body_->SetGravityScale(static_cast<float>(scale));
    // The engine does not apply gravity to a sleeping body, so the new scale would go unnoticed
    // until something else woke it.
    body_->SetAwake(true);
}

double Body::linearDamping() const {
    return body_->GetLinearDamping();
}

void Body::setLinearDamping(double damping) {
    body_->SetLinearDamping(static_cast<float>(damping));
}

double Body::angularDamping() const {
    return body_->GetAngularDamping();
}

void Body::setAngularDamping(double damping) {
    body_->SetAngularDamping(static_cast<float>(damping));
}

double Body::mass() const {
    return body_->GetMass();
}

Point Body::linearVelocity() const {
    return toPoint(body_->GetLinearVelocity(), physics_.scale());
}

void Body::setLinearVelocity(Point velocity) {
    // No `SetAwake` is needed: the engine wakes a body given a velocity other than zero, and
    // ignores velocities for static ones.
    body_->SetLinearVelocity(toVec(velocity, physics_.scale()));
}

double Body::angularVelocity() const {
    return toDegrees(body_->GetAngularVelocity());
}

void Body::setAngularVelocity(double velocity) {
    body_->SetAngularVelocity(static_cast<float>(toRadians(velocity)));
}

void Body::applyForce(Point force, std::optional<Point> at) {
    b2Body& body = synced();
    // The force is passed unscaled, while the point is converted to metres. The centre is read
    // after `synced`, so it belongs to the place the game has just chosen.
    body.ApplyForce(toVec(force), at ? toVec(*at, physics_.scale()) : body.GetWorldCenter(), true);
}

void Body::applyLinearImpulse(Point impulse, std::optional<Point> at) {
    b2Body& body = synced();
    body.ApplyLinearImpulse(toVec(impulse), at ? toVec(*at, physics_.scale()) : body.GetWorldCenter(), true);
}

void Body::applyAngularImpulse(double impulse) {
    synced().ApplyAngularImpulse(static_cast<float>(impulse), true);
}

}  // namespace romp
