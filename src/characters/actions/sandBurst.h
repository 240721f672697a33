#pragma once

#include "platform/display/Geometry.h"

namespace romp {

class Character;

/// A few grains where the shovel enters the ground, or the shovelful that he throws.
enum class SandBurst { Stab, Throw };

/// Sends up grains behind the digger, their colours multiplied by the tint. Each falls, hops, fades and removes itself.
void digSandBurst(Character& digger, SandBurst type, Color tint);

}  // namespace romp
