/*
 * Wraps a texture in a framebuffer object so that its pixels can be copied back into memory.
 */
#include "platform/display/render/Framebuffer.h"

#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/gl.h"

namespace romp {

Framebuffer::Framebuffer(const GpuTexture& target) : size_(target.size()) {
    glGenFramebuffers(1, &name_);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &name_);
}

Bitmap Framebuffer::read() const {
    Bitmap pixels(size_.width, size_.height);
    glBindFramebuffer(GL_FRAMEBUFFER, name_);
    // Row 0 of the texture is the picture's top row, as Batcher draws it, so the rows need no
    // turning over.
    glReadPixels(0, 0, size_.width, size_.height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.bytes());
    return pixels;
}

}  // namespace romp
