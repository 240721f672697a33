/*
 * Maps a character type to the function that makes its layout, tells which sub-types exist and
 * darkens legs.
 */
#include "characters/rigs/rigs.h"

namespace romp {

bool hasRig(CharacterType type, Side side, int subType) {
    switch (type) {
        case CharacterType::NativeFront: return side == Side::Front && subType >= 1 && subType <= kFrontNativeSubTypes;
        case CharacterType::NativeSide: return side != Side::Front && subType >= 1 && subType <= kSideNativeSubTypes;
        default: return true;
    }
}

RigLayout rigLayout(CharacterType type, const RigRequest& request) {
    // The order must match the values of CharacterType, which index this array directly; captain
    // comes first, at 0.
    constexpr std::array kRigs{captainRig, dufusRig, girlRig, grannyRig, frontNativeRig, sideNativeRig};
    return kRigs[static_cast<int>(type)](request);
}

void shade(LegSpec& leg) {
    if (leg.top) leg.top->shaded = true;
    leg.bot.shaded = true;
    leg.foot.shaded = true;
}

}  // namespace romp
