#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace romp {

/// A colour premultiplied by its alpha. The byte order is the one that Cairo and the software rasteriser work in.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, without padding. A new one is transparent.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }

    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// The size of a picture or of a surface that is drawn on.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// A block of pixels, counted from the top left; `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
};

/// No picture has a longer side; a file that claims one is taken to be damaged.
inline constexpr int kMaxPictureSide = 8192;

}  // namespace romp
