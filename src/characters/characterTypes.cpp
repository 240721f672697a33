/*
 * Translates types and sides into names through arrays indexed by the enum value, whose order must
 * match the declarations, and finds a type again by comparing names.
 */
#include "characters/characterTypes.h"

namespace romp {

std::string_view nameOf(CharacterType type) {
    constexpr std::string_view kNames[] = {"captain", "dufus", "girl", "granny", "native_front", "native_side"};
    return kNames[static_cast<int>(type)];
}

// The match is exact: "granny" is found, "Granny" yields `nullopt`.
std::optional<CharacterType> characterTypeNamed(std::string_view name) {
    for (const CharacterType type : kCharacterTypes) {
        if (nameOf(type) == name) return type;
    }
    return std::nullopt;
}

std::string_view nameOf(Side side) {
    constexpr std::string_view kNames[] = {"right", "left", "front"};
    return kNames[static_cast<int>(side)];
}

}  // namespace romp
