#pragma once

#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace romp {

class Json;

/// A number that each particle draws from `mean` plus or minus `variance`.
struct Varied {
    double mean = 0;
    double variance = 0;
};

struct VariedColor {
    Varied r, g, b, a;
};

/// What an emitter file says; the comments give its keys, most of which have a twin ending in "Variance". Times are in
/// seconds and lengths in content units. As everywhere, y grows downward and angles are clockwise degrees from the
/// x axis.
struct EmitterRecipe {
    enum class Kind {
        Gravity,  ///< Particles are thrown and then pulled.
        Radial,   ///< Particles circle the emitter while their distance changes.
    };

    Kind kind = Kind::Gravity;                ///< emitterType: 0 or 1
    std::string picture;                      ///< textureFileName
    BlendMode blendMode = BlendMode::Normal;  ///< blendFuncSource, blendFuncDestination: OpenGL's numbers
    int maxParticles = 0;                     ///< maxParticles
    std::optional<double> duration;           ///< duration: negative for no end
    Varied lifespan;                          ///< particleLifespan
    Varied angle;                             ///< angle
    Varied startSize, finishSize;             ///< startParticleSize, finishParticleSize: negative for no change
    Varied startRotation, finishRotation;     ///< rotationStart, rotationEnd
    VariedColor startColor, finishColor;      ///< startColorRed, startColorVarianceRed ... finishColorVarianceAlpha

    Point spread;                   ///< sourcePositionVariancex, sourcePositionVariancey
    Point gravity;                  ///< gravityx, gravityy
    Varied speed;                   ///< speed
    Varied radialAcceleration;      ///< radialAcceleration, radialAccelVariance
    Varied tangentialAcceleration;  ///< tangentialAcceleration, tangentialAccelVariance

    Varied startRadius, finishRadius;  ///< maxRadius, minRadius
    Varied turnSpeed;                  ///< rotatePerSecond

    /// Nothing unless it gives a picture, a number of particles and a lifespan, and every number is a sensible one.
    static std::optional<EmitterRecipe> from(const Json& json);

    /// The rate that keeps `maxParticles` alive. A burst shorter than their life lets out only its share of them.
    double particlesPerSecond() const { return maxParticles / lifespan.mean; }
};

}  // namespace romp
