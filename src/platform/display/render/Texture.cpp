/*
 * Brings a picture from a file, or from pixels handed over, into a GPU texture. Reading is put off
 * until the pixels or an upload are asked for, unless a prefetch has started it on another thread.
 * Decoded pixels are dropped after the upload, unless they were supplied by the caller or have
 * been asked for.
 */
#include "platform/display/render/Texture.h"

#include <future>

#include "platform/core/Log.h"
#include "platform/display/render/pictureFiles.h"

namespace romp {

struct Texture::Source {
    std::string file;
    std::string name;
    Log& log;
    std::future<std::optional<Bitmap>> prefetched;
};

Texture::Texture(Bitmap pixels) : keepsPixels_(true) {
    replace(std::move(pixels));
}

Texture::Texture(std::string file, std::string name, PixelSize size, Log& log)
    : size_(size), source_(new Source{std::move(file), std::move(name), log, {}}) {}

Texture::~Texture() = default;

void Texture::replace(Bitmap pixels) {
    size_ = {pixels.width(), pixels.height()};
    pixels_ = std::move(pixels);
    // A prefetch still running is waited for here, as a future from std::async blocks when it is
    // destroyed.
    source_.reset();
    needsUpload_ = true;
}

const Bitmap& Texture::pixels() {
    keepsPixels_ = true;
    decode();
    return pixels_;
}

void Texture::prefetch() {
    if (!source_ || !needsUpload_ || !pixels_.empty() || source_->prefetched.valid()) return;
    source_->prefetched = std::async(std::launch::async, readPicture, source_->file);
}

bool Texture::isPrefetched() const {
    return source_ && source_->prefetched.valid() &&
           source_->prefetched.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::decode() {
    if (!source_ || !pixels_.empty()) return;
    // Taking the result empties the future, so a later decode reads the file again.
    auto decoded = source_->prefetched.valid() ? source_->prefetched.get() : readPicture(source_->file);
    if (decoded && PixelSize{decoded->width(), decoded->height()} == size_) {
        pixels_ = std::move(*decoded);
    } else {
        source_->log.report("ERROR: the picture " + source_->name + " is damaged");
        // Without its source the picture stays empty and is not tried or reported again.
        source_.reset();
    }
}

void Texture::upload(const std::shared_ptr<RetiredTextures>& retired) {
    decode();
    // New pixels go into a new texture, never into one that a frame still in the driver may be reading: writing
    // into that would wait for the frame. The old one is retired.
    if (pixels_.empty()) {
        gpu_.reset();
    } else {
        gpu_ = std::make_unique<GpuTexture>(size_, retired, &pixels_);
    }
    if (!keepsPixels_) pixels_ = {};
    needsUpload_ = false;
}

}  // namespace romp
