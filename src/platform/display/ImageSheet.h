#pragma once

#include <string>
#include <vector>

namespace romp {

class Runtime;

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

    int numFrames() const;
    /// Counted from 1.
    const SheetFrame& frame(int position) const;
};

}  // namespace romp
