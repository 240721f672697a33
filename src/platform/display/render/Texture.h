#pragma once

#include <memory>
#include <string>

#include "platform/display/render/Bitmap.h"
#include "platform/display/render/GpuTexture.h"

namespace romp {

class Log;

/// A picture that can be drawn. One from a file is decoded only when its pixels are needed, and once they have gone to
/// the graphics driver no copy stays behind. A file that turns out damaged is reported once and shows nothing.
class Texture {
public:
    explicit Texture(Bitmap pixels);
    /// `size` comes from the file's header, and `name` is what its error line calls it, such as the name within the
    /// resources. The log must outlive all drawing and hit testing.
    Texture(std::string file, std::string name, PixelSize size, Log& log);
    ~Texture();

    int width() const { return size_.width; }
    int height() const { return size_.height; }

    /// Shows other pixels from now on, such as a film's next frame.
    void replace(Bitmap pixels);

    /// The pixels, which from now on also stay in memory; empty for a damaged file.
    const Bitmap& pixels();

    /// Starts decoding on another thread, so that the first draw need not wait as long.
    void prefetch();
    /// Whether a prefetch has finished, so that `onGpu` would not wait.
    bool isPrefetched() const;

    /// For the renderer: the driver's up-to-date copy, or null when there is nothing to show.
    const GpuTexture* onGpu(const std::shared_ptr<RetiredTextures>& retired) {
        if (needsUpload_) upload(retired);
        return gpu_.get();
    }

private:
    struct Source;

    void decode();
    void upload(const std::shared_ptr<RetiredTextures>& retired);

    PixelSize size_;
    bool needsUpload_ = true;
    bool keepsPixels_ = false;
    std::unique_ptr<GpuTexture> gpu_;
    Bitmap pixels_;
    std::unique_ptr<Source> source_;
};

}  // namespace romp
