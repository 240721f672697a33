#pragma once

#include <box2d/b2_world_callbacks.h>

#include "platform/physics/Body.h"

namespace romp {

/// Collects the contacts of a tick while the engine is locked, and afterwards hands each to both of its objects.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { record(*contact, Kind::Began); }
    void EndContact(b2Contact* contact) override { record(*contact, Kind::Ended); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;

    void deliver();

private:
    enum class Kind { Began, Ended, Solved };
    /// One of the two objects that met.
    using Side = std::weak_ptr<DisplayObject>;
    struct Contact {
        Kind kind;
        Side a;
        Side b;
        double force;
    };

    void record(b2Contact& contact, Kind kind, double force = 0);
    static void tell(const Contact& contact, const Side& self, const Side& other);

    std::vector<Contact> contacts_;
};

}  // namespace romp
