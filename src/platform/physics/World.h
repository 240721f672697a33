#pragma once

#include <box2d/box2d.h>

#include "platform/physics/ContactQueue.h"
#include "platform/physics/Physics.h"

namespace romp {

inline b2Vec2 toVec(Point point, double divisor = 1) {
    return {static_cast<float>(point.x / divisor), static_cast<float>(point.y / divisor)};
}

inline Point toPoint(b2Vec2 vector, double factor = 1) {
    return {vector.x * factor, vector.y * factor};
}

inline Body& bodyOf(b2Body& body) {
    return *reinterpret_cast<Body*>(body.GetUserData().pointer);
}

/// The engine's side of the physics world, shared by the source files of this folder alone.
struct Physics::World : b2DestructionListener {
    World();

    void SayGoodbye(b2Joint* joint) override { Joint::forget(*joint); }
    void SayGoodbye(b2Fixture*) override {}

    template <class Visitor>
    void forEachBody(Visitor visit) {
        for (b2Body* body = engine.GetBodyList(); body; body = body->GetNext()) {
            if (body != ground) visit(bodyOf(*body));
        }
    }

    ContactQueue contacts;
    std::vector<Liquid*> liquids;
    /// What the liquids meet in a step, and the body of each.
    std::vector<LiquidSolid> solids;
    std::vector<b2Body*> solidBodies;
    b2World engine{{0, 9.8f}};
    /// The far end of every touch joint.
    b2Body* ground;
};

}  // namespace romp
