/*
 * Simulates the particles of one emitter. Each `advance` moves the living, removes the expired and
 * then emits, so newcomers find the freed places and are not moved twice. Positions stay in the
 * emitter's coordinates, with the transform at birth kept beside them. `due_` carries fractions of
 * a particle from tick to tick.
 */
#include "platform/particles/ParticleCloud.h"

namespace romp {
namespace {

/// Forgives the rounding in sums of ticks.
constexpr double kSlack = 1e-9;

// As y grows downward, 90 degrees gives (0, 1), which points down.
Point heading(double degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

}  // namespace

ParticleCloud::ParticleCloud(EmitterRecipe recipe, std::uint64_t seed) : recipe_(std::move(recipe)), random_(seed) {
    particles_.reserve(recipe_.maxParticles);
}

void ParticleCloud::startEmitting() {
    // The first particle comes at once, however slow the rate.
    if (!isEmitting_) due_ = 1;
    // A call during emission only restarts the clock; `due_` is kept, so no extra particle
    // appears.
    isEmitting_ = true;
    secondsEmitted_ = 0;
}

void ParticleCloud::advance(double seconds, const Transform& origin) {
    for (Particle& particle : particles_)
        move(particle, seconds);
    // Ten steps of 0.1 add up to slightly less than 1, so without the slack a particle with a life
    // of 1 second would last an eleventh step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age + kSlack >= particle.lifespan; });
    if (isEmitting_) emit(seconds, origin);
}

void ParticleCloud::emit(double seconds, const Transform& origin) {
    if (recipe_.duration) {
        // The last tick counts only in part: with 0.04 of 0.05 seconds emitted, a tick of 0.02
        // contributes 0.01.
        seconds = std::min(seconds, *recipe_.duration - secondsEmitted_);
        secondsEmitted_ += seconds;
        isEmitting_ = secondsEmitted_ + kSlack < *recipe_.duration;
    }
    const double rate = recipe_.particlesPerSecond();
    // With 100 particles living 2 seconds the rate is 50, so a first tick of 0.02 raises `due_`
    // from 1 to 2. The first particle has then flown for 0.02 seconds and the second for none.
    for (due_ += rate * seconds; due_ >= 1 && std::ssize(particles_) < recipe_.maxParticles; due_ -= 1) {
        Particle particle = makeParticle(origin);
        // Each has been flying since its own moment in the tick; otherwise a fast stream would come in clumps.
        move(particle, std::min((due_ - 1) / rate, seconds));
        if (particle.age < particle.lifespan) particles_.push_back(particle);
    }
    // While the cloud is full the debt would grow; capped at 1, it cannot burst out once places
    // are free.
    due_ = std::min(due_, 1.0);
}

Particle ParticleCloud::makeParticle(const Transform& origin) {
    const auto ramp = [this](Varied start, Varied finish) { return Ramp{pick(start), pick(finish)}; };
    const auto channel = [&](Varied VariedColor::*which) {
        const Ramp drawn = ramp(recipe_.startColor.*which, recipe_.finishColor.*which);
        // Variance can push a channel outside 0 to 1: 0.9 plus or minus 0.3 reaches 1.2.
        return Ramp{std::clamp(drawn.start, 0.0, 1.0), std::clamp(drawn.finish, 0.0, 1.0)};
    };
    const double angle = pick(recipe_.angle);
    // Picked once and used for both ends when the finish size is negative; a second pick would
    // make the particle change size.
    const double startSize = std::max(pick(recipe_.startSize), 0.0);
    return {
        .origin = origin,
        .position = {pick({0, recipe_.spread.x}), pick({0, recipe_.spread.y})},
        .lifespan = std::max(pick(recipe_.lifespan), kSlack),
        .size = {startSize, recipe_.finishSize.mean < 0 ? startSize : std::max(pick(recipe_.finishSize), 0.0)},
        .rotation = ramp(recipe_.startRotation, recipe_.finishRotation),
        .red = channel(&VariedColor::r),
        .green = channel(&VariedColor::g),
        .blue = channel(&VariedColor::b),
        .alpha = channel(&VariedColor::a),
        .velocity = heading(angle) * pick(recipe_.speed),
        .radialAcceleration = pick(recipe_.radialAcceleration),
        .tangentialAcceleration = pick(recipe_.tangentialAcceleration),
        .radius = ramp(recipe_.startRadius, recipe_.finishRadius),
        .angle = angle,
        .turnSpeed = pick(recipe_.turnSpeed),
    };
}

void ParticleCloud::move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (recipe_.kind == EmitterRecipe::Kind::Radial) {
        particle.angle += particle.turnSpeed * seconds;
        particle.position = heading(particle.angle) * particle.radius.at(particle.progress());
        return;
    }
    // At the centre there is no outward direction, so both directed accelerations vanish there
    // instead of dividing by zero.
    const double reach = distance(particle.position, {});
    const Point outward = reach > kSlack ? particle.position * (1 / reach) : Point{};
    const Point acceleration = recipe_.gravity + outward * particle.radialAcceleration +
                               Point{-outward.y, outward.x} * particle.tangentialAcceleration;
    // Uses the velocity from before this step, so it must precede the next line. At speed 10 and
    // acceleration 4, half a second moves it (10 + 1) * 0.5 = 5.5 and leaves speed 12.
    particle.position = particle.position + (particle.velocity + acceleration * (seconds / 2)) * seconds;
    particle.velocity = particle.velocity + acceleration * seconds;
}

}  // namespace romp
