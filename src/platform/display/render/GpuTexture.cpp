#include "platform/display/render/GpuTexture.h"

#include "platform/display/render/gl.h"

namespace romp {

// BGRA throughout: the software rasteriser draws upright pictures up to twice as fast from and into that format.
GpuTexture::GpuTexture(PixelSize size, const std::shared_ptr<RetiredTextures>& retired, const Bitmap* pixels)
    : size_(size), retired_(retired) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.width, size.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 pixels ? pixels->bytes() : nullptr);
}

GpuTexture::~GpuTexture() {
    if (const auto retired = retired_.lock()) retired->push_back(name_);
}

}  // namespace romp
