/*
 * Ties the context, the texture cache and the renderer together for drawing to a window or to a
 * texture. Both ways meet in one draw step, which uploads the prefetched pictures before the frame
 * that may need them.
 */
#include "platform/display/render/Graphics.h"

#include "platform/display/render/Framebuffer.h"
#include "platform/display/render/TextureCache.h"

namespace romp {
namespace {

/// The pictures are decoded while the driver loads.
std::unique_ptr<OffscreenContext> start(Graphics::Context context, TextureCache& textures) {
    textures.startPrefetching();
    return context == Graphics::Context::Own ? std::make_unique<OffscreenContext>() : nullptr;
}

}  // namespace

// The context is declared before the renderer and so is made first: the renderer's constructor
// already calls OpenGL. With Context::Current the caller must have a context current by now.
Graphics::Graphics(Context context, TextureCache& textures)
    : textures_(textures), ownContext_(start(context, textures)) {}

void Graphics::drawToWindow(const Frame& frame) {
    draw(frame, nullptr);
}

void Graphics::drawOffscreen(const Frame& frame, const Callback& onIssued) {
    issueOffscreen(frame);
    if (onIssued) onIssued();
    renderer_.finish();
}

void Graphics::issueOffscreen(const Frame& frame) {
    if (ownContext_) ownContext_->makeCurrent();
    // Made once, at the size of the first frame, and kept for later ones.
    if (!offscreen_) renderer_.warmUp(offscreen_.emplace(frame.size, renderer_.retiredTextures()));
    draw(frame, &*offscreen_);
}

void Graphics::finish() {
    if (ownContext_) ownContext_->makeCurrent();
    renderer_.finish();
}

Bitmap Graphics::readBack() const {
    // Needs a frame issued offscreen before, since that makes the texture.
    return Framebuffer(*offscreen_).read();
}

void Graphics::draw(const Frame& frame, const GpuTexture* target) {
    textures_.uploadPrefetched(renderer_.retiredTextures());
    renderer_.drawFrame(frame, target);
}

}  // namespace romp
