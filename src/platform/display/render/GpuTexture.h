#pragma once

#include <memory>
#include <vector>

#include "platform/display/render/Bitmap.h"

namespace romp {

/// The names of textures that have lost their owner. The renderer deletes them between frames, when its context is
/// current and no batch refers to them.
using RetiredTextures = std::vector<unsigned>;

/// Owns a texture in the graphics driver. It is made while drawing, and may be destroyed at any time on the game
/// thread, also after the renderer.
class GpuTexture {
public:
    GpuTexture(PixelSize size, const std::shared_ptr<RetiredTextures>& retired, const Bitmap* pixels = nullptr);
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    unsigned name() const { return name_; }
    PixelSize size() const { return size_; }

private:
    unsigned name_ = 0;
    PixelSize size_;
    std::weak_ptr<RetiredTextures> retired_;
};

}  // namespace romp
