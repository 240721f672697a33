#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace romp {

class Renderer;
class Runtime;
class Texture;
struct DrawState;

/// Where one frame lies in a packed picture, in pixels of the art set in force.
struct SheetFrame {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The rectangle's place in the untrimmed image, and that image's size; all 0 for a frame that is not trimmed.
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

/// A packed picture with its frame table, shared by the sprites drawn from it.
class ImageSheet {
public:
    /// `path` names the full-size file; the half-size one is loaded when that art set is in force.
    ImageSheet(Runtime& runtime, const std::string& path, std::vector<SheetFrame> frames, int contentWidth,
               int contentHeight);

    int numFrames() const { return static_cast<int>(frames_.size()); }
    /// Counted from 1.
    const SheetFrame& frame(int position) const { return frames_.at(position - 1); }
    /// The size of a frame's untrimmed image.
    Size frameSize(int position) const { return placements_[position - 1].untrimmed; }
    const std::string& path() const { return path_; }

    /// Draws a frame with its untrimmed image centred on the local origin.
    void draw(int position, Renderer& renderer, const DrawState& state) const;

private:
    struct Placement {
        Size untrimmed;
        Bounds box;   ///< What is left after trimming, in local coordinates.
        Bounds part;  ///< The same in texture coordinates.
    };

    std::string path_;
    Ref<Texture> texture_;
    std::vector<SheetFrame> frames_;
    std::vector<Placement> placements_;
};

}  // namespace romp
