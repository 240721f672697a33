/*
 * Ties a movable handle to an engine joint through a heap-allocated `State`, whose address the
 * joint keeps in its user data. Either side may go first: destroying the `State` destroys the
 * joint, while `forget` clears the pointer when the engine destroys it. Setters do nothing once
 * the joint is gone.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/World.h"

namespace romp {

struct Joint::State {
    State(b2Joint& engineJoint, double scale) : joint(&engineJoint), unitsPerMetre(scale) {
        joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        // Null after `forget`, which prevents a second destruction.
        if (joint) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
    }

    template <class Kind>
    Kind* as() const {
        // Gives null for another kind of joint and also for a forgotten one, so callers need one
        // test.
        return dynamic_cast<Kind*>(joint);
    }

    /// The engine wants stiffness and damping, which follow from the masses.
    void applySpring() const {
        float stiffness = 0;
        float damping = 0;
        const auto convert = joint->GetType() == e_weldJoint ? b2AngularStiffness : b2LinearStiffness;
        // Uses the masses of this moment; a later change of mass takes effect only when a spring
        // setter is called again.
        convert(stiffness, damping, hertz, dampingRatio, joint->GetBodyA(), joint->GetBodyB());
        const auto apply = [&](auto* spring) {
            if (!spring) return;
            spring->SetStiffness(stiffness);
            spring->SetDamping(damping);
        };
        joint->GetBodyA()->SetAwake(true);
        joint->GetBodyB()->SetAwake(true);
        apply(as<b2MouseJoint>());
        apply(as<b2WeldJoint>());
        apply(as<b2DistanceJoint>());
        if (auto* rod = as<b2DistanceJoint>()) {
            // A distance joint only springs between limits that differ.
            rod->SetMinLength(0);
            rod->SetMaxLength(hertz > 0 ? b2_maxFloat : rod->GetLength());
            if (hertz <= 0) rod->SetMinLength(rod->GetLength());
        }
    }

    b2Joint* joint;
    double unitsPerMetre;
    float hertz = 0;
    float dampingRatio = 0;
};

// Defaulted here, where `State` is complete, as `unique_ptr` needs to delete it.
Joint::Joint() = default;
Joint::Joint(Joint&&) noexcept = default;
Joint& Joint::operator=(Joint&&) noexcept = default;
Joint::~Joint() = default;

Joint::Joint(b2Joint& joint, double unitsPerMetre) : state_(std::make_unique<State>(joint, unitsPerMetre)) {}

void Joint::forget(b2Joint& joint) {
    // Expects a joint whose user data was set by the `State` constructor.
    reinterpret_cast<State*>(joint.GetUserData().pointer)->joint = nullptr;
}

void Joint::removeSelf() {
    state_.reset();
}

bool Joint::isAlive() const {
    return state_ && state_->joint;
}

void Joint::setTarget(Point target) {
    if (auto* pull = state_ ? state_->as<b2MouseJoint>() : nullptr)
        pull->SetTarget(toVec(target, state_->unitsPerMetre));
}

void Joint::setMaxForce(double force) {
    if (auto* pull = state_ ? state_->as<b2MouseJoint>() : nullptr) pull->SetMaxForce(static_cast<float>(force));
}

void Joint::setFrequency(double hertz) {
    // `applySpring` dereferences the joint, so a dead handle must return first.
    if (!isAlive()) return;
    state_->hertz = static_cast<float>(hertz);
    state_->applySpring();
}

void Joint::setDampingRatio(double ratio) {
    if (!isAlive()) return;
    state_->dampingRatio = static_cast<float>(ratio);
    state_->applySpring();
}

}  // namespace romp
