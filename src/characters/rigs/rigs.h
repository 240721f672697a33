#pragma once

#include <algorithm>
#include <initializer_list>

#include "characters/rigs/RigLayout.h"

namespace romp {

/// Turns the units in which the rigs are drawn into content units: `g(31, -600)`.
struct RigUnits {
    double graphicsSc = kGraphicsScale;

    Point operator()(double x, double y) const { return {x * graphicsSc, y * graphicsSc}; }
    Point operator()(Point point) const { return (*this)(point.x, point.y); }
};

/// The posture for which a layout is wanted.
struct RigRequest {
    Side side = Side::Right;
    From from = From::Anywhere;
    int subType = 1;  ///< which native
    RigUnits g{};

    bool isFrom(std::initializer_list<From> levels) const { return std::ranges::find(levels, from) != levels.end(); }
};

/// Whether the type has such a posture: the heroes have all three, the natives one or two in their sub-types.
bool hasRig(CharacterType type, Side side, int subType);

/// The layout of a posture for which `hasRig` holds.
RigLayout rigLayout(CharacterType type, const RigRequest& request);

RigLayout captainRig(const RigRequest& request);
RigLayout dufusRig(const RigRequest& request);
RigLayout girlRig(const RigRequest& request);
RigLayout grannyRig(const RigRequest& request);
RigLayout frontNativeRig(const RigRequest& request);
RigLayout sideNativeRig(const RigRequest& request);

inline constexpr int kFrontNativeSubTypes = 3;
inline constexpr int kSideNativeSubTypes = 4;

/// Darkens the whole of a far leg.
void shade(LegSpec& leg);

}  // namespace romp
