#pragma once

#include <optional>
#include <string>

#include "characters/characterTypes.h"
#include "platform/core/Ref.h"

namespace romp {

class Characters;
class Reaction;

/// A strip of the reaction's poses for each way that its character faces. `type` plays it on another rig than its own.
void drawReaction(Characters& cast, const std::string& id, const Ref<const Reaction>& reaction,
                  std::optional<CharacterType> type);

/// Every expression of the type, facing both ways.
void drawFaces(Characters& cast, CharacterType type);

/// Every posture of the type, with every hand that it has on some level.
void drawPostures(Characters& cast, CharacterType type);

}  // namespace romp
