#pragma once

#include <array>

namespace romp {

/// How many masks may lie over one another; deeper ones clip to their bounding box only.
inline constexpr int kMaxMasks = 7;

/// What a draw needs of its shader. Drawing in software pays for every instruction, so each gets the least that will
/// do.
struct ShaderKind {
    bool textured = false;
    bool tinted = false;
    int masks = 0;
};

/// The shader programs, each compiled when it is first needed. They live as long as the context.
/// The picture is read from texture unit 0 and the masks from the units after it.
class Shaders {
public:
    enum Attribute : unsigned { kPosition, kTexturePoint, kTint };

    struct Program {
        unsigned name = 0;
        int projection = -1;  ///< vec4: scale and offset from pixels to clip space.
        int maskRows = -1;    ///< vec3[]: for each mask, the two rows that take a pixel to its texture point.
    };

    /// Makes the program current. Throws std::runtime_error if the driver refuses it.
    const Program& use(ShaderKind kind);

private:
    std::array<Program, 4 * (kMaxMasks + 1)> programs_;
};

}  // namespace romp
