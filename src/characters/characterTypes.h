#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace romp {

enum class CharacterType { Captain, Dufus, Girl, Granny, NativeFront, NativeSide };

inline constexpr std::array kCharacterTypes{CharacterType::Captain,     CharacterType::Dufus,
                                            CharacterType::Girl,        CharacterType::Granny,
                                            CharacterType::NativeFront, CharacterType::NativeSide};

/// The type as reaction and sound ids spell it: "captain", "native_side".
std::string_view nameOf(CharacterType type);
std::optional<CharacterType> characterTypeNamed(std::string_view name);

/// Which way a posture faces.
enum class Side { Right, Left, Front };

inline constexpr std::array kSides{Side::Right, Side::Left, Side::Front};

std::string_view nameOf(Side side);

/// The character's own right or left arm or leg, whichever way it faces.
enum class Limb { Right, Left };

inline constexpr std::array kLimbs{Limb::Right, Limb::Left};

/// The hands that an arm may have. `Default` stands for whichever of them the arm shows at rest.
enum class HandType { Default, Simple, Point, Binocular, Sling, Open, Side, Fist, Shovel, Inside };

/// The level for which a posture is dressed. It decides on the extra hands, the girl's hair and the granny's burns.
enum class From { Anywhere, Fishing, Digging, Natives, Cave, Treasure };

/// The art scale of a posture; rig layouts and reactions are written in units of twice the content's.
inline constexpr double kGraphicsScale = 0.5;

}  // namespace romp
