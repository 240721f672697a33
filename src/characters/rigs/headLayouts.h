#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "characters/faces/Expression.h"
#include "characters/faces/FaceScript.h"
#include "characters/rigs/Art.h"

namespace romp {

/// Where an iris may go, in the units of its group. Greater x looks ahead.
struct IrisRange {
    double minX, normalX, maxX;
    double minY, normalY, maxY;
};

/// A hero's moving iris. Some faces move the top or the bottom of its range.
struct IrisLayout {
    Art art;
    IrisRange range;
    double minYAngry = range.minY;
    double maxYSad = range.maxY;
    double minYSurprised = range.minY;
};

struct BrowLayout {
    Art lidTop;
    Art lidBot;
    Art brow;
};

/// A hero's head seen from the front: one picture that never changes.
struct PlainHeadLayout {
    Art art;
};

/// A hero's head in profile; back to front the mouths, the overlay, the iris and the brow.
struct HeroHeadLayout {
    Point at;
    std::vector<std::pair<Mouth, Art>> botFaces;  ///< the first is the neutral one
    Art overlay;                                  ///< face, bandana or hair
    std::optional<Art> burnedOverlay{};
    std::optional<IrisLayout> iris{};
    std::optional<BrowLayout> brow{};
    std::optional<Art> front{};  ///< for turning to the player
    bool behindTorso = false;    ///< while in profile
};

struct NativeEyeLayout {
    Art white;
    Art iris;
    Art irisDizzy;
    Point at;
    double scale = 1;
    bool shown = true;
};

struct FrontNativeHeadLayout {
    Art head;
    NativeEyeLayout eyeL;
    NativeEyeLayout eyeR;
    std::vector<std::pair<Expression, Art>> mouths;  ///< the first is the default
};

struct SideNativeHeadLayout {
    Art neutral;
    Art scream;
    NativeEyeLayout eye;
};

using HeadLayout = std::variant<PlainHeadLayout, HeroHeadLayout, FrontNativeHeadLayout, SideNativeHeadLayout>;

}  // namespace romp
