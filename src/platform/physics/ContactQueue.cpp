/*
 * Turns the engine's contact callbacks into events for display objects, in two stages. During a
 * step the callbacks only append to `contacts_`; `deliver` later empties it in the order recorded
 * and lets `tell` call the handlers, which may then change the world.
 */
#include "platform/physics/ContactQueue.h"

#include <algorithm>
#include <utility>

#include "platform/display/DisplayObject.h"
#include "platform/physics/World.h"

namespace romp {

void ContactQueue::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    const bool isWanted = bodyOf(*contact->GetFixtureA()->GetBody()).postCollision ||
                          bodyOf(*contact->GetFixtureB()->GetBody()).postCollision;
    // A count of 0 has to stop here, since the maximum below needs at least one impulse. Two
    // points with 2 and 3.5 are recorded as 3.5.
    if (!isWanted || impulse->count == 0) return;
    record(*contact, Kind::Solved,
           *std::max_element(impulse->normalImpulses, impulse->normalImpulses + impulse->count));
}

void ContactQueue::record(b2Contact& contact, Kind kind, double force) {
    // Weak pointers let an object die between the step and its delivery.
    const auto side = [](b2Fixture& fixture) { return bodyOf(*fixture.GetBody()).object_.weak_from_this(); };
    contacts_.push_back({kind, side(*contact.GetFixtureA()), side(*contact.GetFixtureB()), force});
}

void ContactQueue::deliver() {
    // The list is moved out first, so a contact recorded by a handler waits for the next `deliver`
    // instead of disturbing this loop.
    for (const Contact& contact : std::exchange(contacts_, {})) {
        // Checked once for both: a stone that bursts in its own handler has still hit its target.
        if (!isLive(contact.a.lock()) || !isLive(contact.b.lock())) continue;
        tell(contact, contact.a, contact.b);
        tell(contact, contact.b, contact.a);
    }
}

void ContactQueue::tell(const Contact& contact, const Side& self, const Side& other) {
    const auto object = self.lock();
    const auto met = other.lock();
    // Checked again because the first side's handler may have removed this one.
    if (!isLive(object)) return;
    if (contact.kind == Kind::Solved) {
        if (object->body()) call(object->body()->postCollision, PostCollisionEvent{met, contact.force});
    } else if (object->hasCL) {
        const auto phase = contact.kind == Kind::Began ? CollisionEvent::Phase::Began : CollisionEvent::Phase::Ended;
        call(object->collision, CollisionEvent{phase, met});
    }
}

}  // namespace romp
