#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

class b2Body;

namespace romp {

class DisplayObject;
class Physics;
struct BodyRecipe;

enum class BodyType { Static, Kinematic, Dynamic };

/// Two fixtures meet when each one's mask has a bit of the other's category.
struct Filter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xffff;
    std::int16_t groupIndex = 0;
};

/// One piece of a body, in the object's unscaled local coordinates: a convex polygon of either winding, a circle round
/// the centre, or, with neither, the object's own rectangle.
struct Fixture {
    std::vector<Point> polygon;
    std::optional<double> radius;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    Filter filter;
    bool isSensor = false;
};

struct CollisionEvent {
    enum class Phase { Began, Ended };

    Phase phase = Phase::Began;
    Ref<DisplayObject> other;

    bool isBegan() const { return phase == Phase::Began; }
};

struct PostCollisionEvent {
    Ref<DisplayObject> other;
    /// The largest normal impulse of the contact in one step.
    double force = 0;
};

/// The rigid body of a display object, which owns it. It sits at the object's x, y and rotation in its parent, whatever
/// the ancestors and the display scale; writing those moves and wakes the body and keeps its velocity.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    BodyType type() const;
    void setType(BodyType type);
    /// Whether any fixture is a sensor; the setter switches them all.
    bool isSensor() const;
    void setSensor(bool sensor);
    /// An inactive body meets nothing and leaves its object alone.
    bool isActive() const;
    void setActive(bool active);
    void setBullet(bool bullet);
    bool isAwake() const;
    void setAwake(bool awake);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    void setGravityScale(double scale);
    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    /// Kilograms.
    double mass() const;

    /// Content units a second.
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    /// Degrees a second.
    double angularVelocity() const;
    void setAngularVelocity(double velocity);

    /// Forces and impulses are in the engine's units (newtons, newton seconds); `at` is a point in the coordinates of
    /// the object's position, by default the centre of mass. A force acts for the whole next tick.
    void applyForce(Point force, std::optional<Point> at = {});
    void applyLinearImpulse(Point impulse, std::optional<Point> at = {});
    /// Turns the body clockwise on the screen for a positive impulse.
    void applyAngularImpulse(double impulse);

    /// Told of every solid contact after each tick.
    std::function<void(const PostCollisionEvent&)> postCollision;
    /// What the toolkit remembers in order to rebuild the body alike.
    std::shared_ptr<BodyRecipe> recipe;

private:
    friend class Physics;
    friend class ContactQueue;

    struct Pose {
        Point position;
        double rotation = 0;
        friend bool operator==(const Pose&, const Pose&) = default;
    };

    Body(Physics& physics, DisplayObject& object, BodyType type);
    /// False for a shape without area.
    bool addFixture(const Fixture& fixture);
    /// The engine's body, after it has taken over what the game wrote into the object.
    b2Body& synced();
    void writeBack();
    void wakeContacts();

    Physics& physics_;
    DisplayObject& object_;
    b2Body* body_;
    /// The object's pose when the two last agreed.
    Pose agreed_;
};

}  // namespace romp
