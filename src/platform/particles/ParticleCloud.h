#pragma once

#include <vector>

#include "platform/core/Random.h"
#include "platform/particles/EmitterRecipe.h"

namespace romp {

/// A value that changes evenly over a particle's life.
struct Ramp {
    double start = 0;
    double finish = 0;

    double at(double progress) const { return start + (finish - start) * progress; }
};

struct Particle {
    /// Where the emitter stood when the particle was born; `position` is counted from there.
    Transform origin;
    Point position;
    double age = 0;
    double lifespan = 0;
    Ramp size, rotation, red, green, blue, alpha;

    Point velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;

    Ramp radius;
    double angle = 0;
    double turnSpeed = 0;

    double progress() const { return age / lifespan; }
};

/// The births, flight and deaths of one emitter's particles. It allocates only when it is made.
class ParticleCloud {
public:
    ParticleCloud(EmitterRecipe recipe, std::uint64_t seed);

    const EmitterRecipe& recipe() const { return recipe_; }
    /// Oldest first.
    const std::vector<Particle>& particles() const { return particles_; }

    void startEmitting();
    void stopEmitting() { isEmitting_ = false; }
    bool isEmitting() const { return isEmitting_; }

    /// Moves the particles on and lets new ones out at `origin`.
    void advance(double seconds, const Transform& origin);

private:
    void emit(double seconds, const Transform& origin);
    Particle makeParticle(const Transform& origin);
    void move(Particle& particle, double seconds) const;
    double pick(Varied varied) { return varied.mean + varied.variance * random_.real(-1, 1); }

    EmitterRecipe recipe_;
    Random random_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    double secondsEmitted_ = 0;
    /// The particles that are due; a fraction waits for the next tick.
    double due_ = 0;
};

}  // namespace romp
