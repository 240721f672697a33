#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/files/Folder.h"

namespace romp {

/// A loose picture. It has its stated size under either art set. A missing or damaged file logs one error line and
/// draws nothing.
class Image : public DisplayObject {
public:
    Image(Runtime& runtime, std::string path, double width, double height, Folder folder = Folder::Resources);
    /// At the size that the full-size file has in pixels.
    Image(Runtime& runtime, std::string path, Folder folder = Folder::Resources);

    Size size;

    bool isLoaded() const;

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size); }
    std::string_view pictureName() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace romp
