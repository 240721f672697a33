#pragma once

#include <memory>

#include "platform/display/Geometry.h"

class b2Joint;

namespace romp {

/// Owns one joint: destroying, removing or overwriting the handle removes it. A joint also dies with either of its
/// bodies, after which the handle does nothing.
class [[nodiscard]] Joint {
public:
    Joint();
    Joint(Joint&&) noexcept;
    Joint& operator=(Joint&&) noexcept;
    ~Joint();

    void removeSelf();
    bool isAlive() const;

    /// Touch joints: where the held point is pulled to, and the most force that may be used, in newtons.
    void setTarget(Point target);
    void setMaxForce(double force);
    /// Touch, weld and distance joints: the spring. A frequency of 0 hertz makes the last two rigid.
    void setFrequency(double hertz);
    void setDampingRatio(double ratio);

private:
    friend class Physics;
    struct State;

    Joint(b2Joint& joint, double unitsPerMetre);
    /// Tells the handle of a joint that the engine is destroying it along with a body.
    static void forget(b2Joint& joint);

    std::unique_ptr<State> state_;
};

}  // namespace romp
