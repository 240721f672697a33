#include "platform/display/render/GpuTexture.h"

#include "platform/display/render/gl.h"

namespace romp {

// BGRA throughout: the software rasteriser draws upright pictures up to twice as fast from and into that format. An
// RGBA target draws turned, half-clear sprites no faster (0.98 to 1.05 of BGRA, frame by frame), and a target without
// alpha would lose the clear parts of snapshots.
//
// Filtering between texels is about a fifth of a half-clear sprite's cost there: nearest sampling drew the same
// frames in 0.76 to 0.84 of the time. It stays linear all the same, since nearest changes every turned or scaled
// picture, and the quads it could leave unchanged (upright, on whole pixels, one texel to a pixel) are at most 3% of
// the area the fishing level draws.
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
