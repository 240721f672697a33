#pragma once

#include <optional>

#include "graphics/CommonGraphics.h"
#include "platform/display/Geometry.h"

namespace romp {

/// The footsteps, voices and noises that the characters load: each level that has characters has a set of its own.
enum class CastSounds { Ship, Beach, Jungle, Bridge, Cave, TreasureCave };

/// The slingshot's aiming line, which must stand out against the level's backdrop.
struct AimLineLook {
    Color color = Color::grey(1);
    double normalAlpha = 0.64;
};

/// What the cast needs to know of the level it plays in. It is part of the level's description.
struct CastSetting {
    /// When absent, the cast has only the noises that every cast has.
    std::optional<CastSounds> sounds;
    GroundType ground = GroundType::Rock;
    AimLineLook aimLine;
    /// The captain looks at the player in wonder only for as long as he shrugs.
    bool wonderEndsWithShrug = false;
};

}  // namespace romp
