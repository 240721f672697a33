#pragma once

#include <memory>
#include <string>

#include "platform/display/render/Bitmap.h"
#include "platform/text/TextStyle.h"

namespace romp {

/// A text shaped and broken into lines. Its measures are in content units and are the same on every screen.
class TextLayout {
public:
    /// White letters on nothing, and where the picture's top left corner lies from the layout's.
    struct Picture {
        Bitmap pixels;
        double left = 0;
        double top = 0;
        double pixelsPerUnit = 1;
    };

    TextLayout(const std::string& text, const TextStyle& style);

    /// The wrap width if there is one, else that of the longest line.
    double width() const { return width_; }
    double height() const { return height_; }
    int lineCount() const;
    /// Whether some character is in no installed font, and so shows as a box.
    bool lacksGlyphs() const;

    /// Draws at the given sharpness, or at less where the picture would be too large.
    Picture rasterise(double pixelsPerUnit) const;

private:
    std::unique_ptr<void, void (*)(void*)> layout_;
    double width_ = 0;
    double height_ = 0;
};

}  // namespace romp
