#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/files/Folder.h"

namespace romp {

class Texture;

/// A loose picture. It has its stated size under either art set. A missing or damaged file logs one error line and
/// draws nothing.
class Image : public DisplayObject {
public:
    Image(Runtime& runtime, std::string path, double width, double height, Folder folder = Folder::Resources);
    /// At the size that the full-size file has in pixels.
    Image(Runtime& runtime, std::string path, Folder folder = Folder::Resources);

    Size size;
    /// The height, in local units, of a wave that runs through the picture; 0 for none.
    double wobble = 0;

    bool isLoaded() const { return texture_ != nullptr; }

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size); }
    std::string_view pictureName() const override { return path_; }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override { texture_.reset(); }

private:
    std::string path_;
    Ref<Texture> texture_;
};

}  // namespace romp
