#pragma once

#include <span>
#include <string_view>

#include "characters/characterTypes.h"

namespace romp {

/// An idle reaction and its weight in the draw.
struct IdleAnim {
    std::string_view id;
    int str = 1;
};

/// The ids of the reactions made for a type.
std::span<const std::string_view> reactionIdsOf(CharacterType type);

/// Every type may play its own reactions and the captain's.
bool mayPlay(CharacterType type, std::string_view id);

/// The idles from which a posture draws when it has nothing to do; empty for most front postures.
std::span<const IdleAnim> idleTable(CharacterType type, Side side);

/// What plays in place of a reaction that the type may not play.
std::string_view defaultIdle(CharacterType type);

inline constexpr std::string_view kFartIdle = "fart_captain";
inline constexpr std::string_view kScratchIdle = "idle3_side_captain";

}  // namespace romp
