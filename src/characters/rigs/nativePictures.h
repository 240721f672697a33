#pragma once

#include "characters/rigs/rigs.h"

namespace romp {

/// A frame of a natives' sheet, with the size in rig units that it is shown at.
struct NativePicture {
    const char* name;
    Point size;
    Point anchor{0.5, 0.5};

    Art art(RigUnits g) const { return {.name = name, .anchor = anchor, .size = g(size)}; }
};

inline NativeEyeLayout nativeEye(RigUnits g, Point at, double dizzyHeight) {
    return {.white = NativePicture{"eye", {82, 72}}.art(g),
            .iris = NativePicture{"iris", {18, 18}}.art(g),
            .irisDizzy = NativePicture{"iris_dizzy", {50, dizzyHeight}}.art(g),
            .at = at};
}

}  // namespace romp
