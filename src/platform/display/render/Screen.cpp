/*
 * Draws frames either into the window or into a texture that is kept from one offscreen frame to
 * the next, in both cases uploading the prefetched pictures before the renderer starts.
 */
#include "platform/display/render/Screen.h"

#include "platform/display/render/Framebuffer.h"
#include "platform/display/render/TextureCache.h"

namespace romp {
namespace {

/// The pictures are decoded while the driver loads.
std::unique_ptr<OffscreenContext> start(Screen::Context context, TextureCache& textures) {
    textures.startPrefetching();
    return context == Screen::Context::Own ? std::make_unique<OffscreenContext>() : nullptr;
}

}  // namespace

Screen::Screen(Context context, TextureCache& textures) : textures_(textures), ownContext_(start(context, textures)) {}

void Screen::drawToWindow(const Frame& frame) {
    draw(frame, nullptr);
}

void Screen::drawOffscreen(const Frame& frame) {
    if (ownContext_) ownContext_->makeCurrent();
    // The first frame's size becomes the texture's, and later frames reuse it.
    if (!offscreen_) offscreen_.emplace(frame.size, renderer_.retiredTextures());
    draw(frame, &*offscreen_);
    renderer_.finish();
}

Bitmap Screen::readBack() const {
    // An offscreen frame must have been drawn before, since that is what makes the texture.
    return Framebuffer(*offscreen_).read();
}

void Screen::draw(const Frame& frame, const GpuTexture* target) {
    textures_.uploadPrefetched(renderer_.retiredTextures());
    renderer_.drawFrame(frame, target);
}

}  // namespace romp
