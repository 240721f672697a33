#pragma once

#include "platform/display/render/Bitmap.h"

namespace romp {

class GpuTexture;

/// Lets a texture be drawn into and read back, for as long as it exists. It must not outlive the drawing at hand.
class Framebuffer {
public:
    explicit Framebuffer(const GpuTexture& target);
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer();

    unsigned name() const { return name_; }
    Bitmap read() const;

private:
    unsigned name_ = 0;
    PixelSize size_;
};

}  // namespace romp
