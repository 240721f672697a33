/*
 * Loads a texture once, on construction, and draws it centred on the local origin, stretched to
 * `size`, with a wave running through it when `wobble` is set.
 */
#include "platform/display/Image.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/TextureCache.h"

namespace romp {

Image::Image(Runtime& runtime, std::string path, double width, double height, Folder folder)
    : Image(runtime, std::move(path), folder) {
    // Replaces the full size that the delegated constructor took from the picture, so this
    // assignment has to come after it.
    size = {width, height};
}

Image::Image(Runtime& runtime, std::string path, Folder folder) : DisplayObject(runtime), path_(std::move(path)) {
    Picture picture = runtime.display().textures().load(path_, folder);
    texture_ = std::move(picture.texture);
    size = picture.fullSize;
}

void Image::draw(Renderer& renderer, const DrawState& state) const {
    if (!texture_) return;
    if (wobble != 0 && size.width > 0) {
        renderer.drawWobbling(*texture_, Bounds::centred(size), state, wobble, runtime().nowMs());
    } else {
        renderer.drawImage(*texture_, Bounds::centred(size), state);
    }
}

}  // namespace romp
