#pragma once

#include <string>

namespace romp {

class Character;

/// A few grains where the shovel enters the ground, or the shovelful that he throws.
enum class SandBurst { Stab, Throw };

/// Sends up grains behind the digger, each the picture given. Each falls, hops, fades and removes itself.
void digSandBurst(Character& digger, SandBurst type, const std::string& grain);

}  // namespace romp
