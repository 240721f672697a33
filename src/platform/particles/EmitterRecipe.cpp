/*
 * Turns an emitter's JSON into a recipe, or into nothing if it is unusable. `NumberReader`
 * replaces absent numbers with fallbacks but remembers bad ones, so `from` can read everything
 * first and judge once at the end.
 */
#include "platform/particles/EmitterRecipe.h"

#include "platform/files/Json.h"

namespace romp {
namespace {

constexpr int kMostParticles = 5000;
// Also keeps `maxParticles` within the range of `int` before it is cast, as a cast from beyond
// that range is undefined.
constexpr double kLargestNumber = 1e6;
// As the least mean lifespan it keeps `particlesPerSecond` from dividing by zero; at 5000
// particles the rate is at most 5,000,000 a second.
constexpr double kShortestSeconds = 1e-3;

// OpenGL's blend factors.
constexpr double kOne = 1;
constexpr double kOneMinusSourceColor = 769;
constexpr double kDestinationColor = 774;
constexpr double kOneMinusDestinationColor = 775;

/// Reads the numbers of an emitter file and remembers whether any was unusable.
class NumberReader {
public:
    explicit NumberReader(const Json& json) : json_(json) {}

    bool allUsable() const { return allUsable_; }

    // An absent or null key is fine and gives the fallback. A value that is not a number, or lies
    // beyond the limit either way, gives the fallback too but condemns the whole recipe.
    double number(const std::string& key, double fallback = 0) {
        if (json_[key].isNull()) return fallback;
        const auto value = json_[key].number();
        if (value && std::abs(*value) <= kLargestNumber) return *value;
        allUsable_ = false;
        return fallback;
    }

    // Serves keys whose twin just adds "Variance", as in "speed" and "speedVariance". The two
    // accelerations shorten their twin's name and are therefore read one number at a time.
    Varied varied(const std::string& key, double fallback = 0) {
        return {number(key, fallback), number(key + "Variance")};
    }

    // Here "Variance" stands before the channel, as in "startColorVarianceRed". Absent channels
    // default to 1 without variance, which is opaque white.
    VariedColor color(const std::string& key) {
        const auto channel = [&](const char* name) {
            return Varied{number(key + name, 1), number(key + "Variance" + name)};
        };
        return {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

private:
    const Json& json_;
    bool allUsable_ = true;
};

// The order decides when both factors would match: source 774 with destination 769 is `Multiply`,
// not `Screen`. Source 1 with destination 1 gives `Add`, and absent factors, read as 0, give
// `Normal`.
BlendMode blendModeOf(double source, double destination) {
    if (source == kDestinationColor) return BlendMode::Multiply;
    if (source == kOneMinusDestinationColor || destination == kOneMinusSourceColor) return BlendMode::Screen;
    return destination == kOne ? BlendMode::Add : BlendMode::Normal;
}

}  // namespace

std::optional<EmitterRecipe> EmitterRecipe::from(const Json& json) {
    NumberReader read(json);
    // An absent duration reads as -1 and so means no end, while 0 is raised to a burst of one
    // millisecond.
    const double duration = read.number("duration", -1);
    const EmitterRecipe recipe{
        .kind = read.number("emitterType") == 1 ? Kind::Radial : Kind::Gravity,
        .picture = json["textureFileName"].string().value_or(""),
        .blendMode = blendModeOf(read.number("blendFuncSource"), read.number("blendFuncDestination")),
        .maxParticles = static_cast<int>(read.number("maxParticles")),
        .duration = duration < 0 ? std::nullopt : std::optional(std::max(duration, kShortestSeconds)),
        .lifespan = read.varied("particleLifespan"),
        .angle = read.varied("angle"),
        .startSize = read.varied("startParticleSize"),
        .finishSize = read.varied("finishParticleSize", -1),
        .startRotation = read.varied("rotationStart"),
        .finishRotation = read.varied("rotationEnd"),
        .startColor = read.color("startColor"),
        .finishColor = read.color("finishColor"),
        .spread = {read.number("sourcePositionVariancex"), read.number("sourcePositionVariancey")},
        .gravity = {read.number("gravityx"), read.number("gravityy")},
        .speed = read.varied("speed"),
        .radialAcceleration = {read.number("radialAcceleration"), read.number("radialAccelVariance")},
        .tangentialAcceleration = {read.number("tangentialAcceleration"), read.number("tangentialAccelVariance")},
        .startRadius = read.varied("maxRadius"),
        .finishRadius = read.varied("minRadius"),
        .turnSpeed = read.varied("rotatePerSecond"),
    };
    // Must follow the construction of the recipe, since `allUsable` covers only the numbers read
    // so far. The particle count was truncated by then, so 0.5 has become 0 and is refused.
    const bool isSound = read.allUsable() && !recipe.picture.empty() && recipe.maxParticles >= 1 &&
                         recipe.maxParticles <= kMostParticles && recipe.lifespan.mean >= kShortestSeconds;
    return isSound ? std::optional(recipe) : std::nullopt;
}

}  // namespace romp
