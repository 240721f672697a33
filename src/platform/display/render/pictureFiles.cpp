/*
 * Reads PNG and JPEG pictures into premultiplied BGRA bitmaps and writes bitmaps out as PNG. Each
 * read goes through one function that picks the decoder by the first byte and stops after the
 * header when given no bitmap. Reading a size also checks the file's last bytes, since the header
 * alone cannot show a cut. Decoding from memory makes two passes, one to check the size and one
 * for the pixels.
 */
#include "platform/display/render/pictureFiles.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <span>

#include <jpeglib.h>
#include <png.h>

namespace romp {
namespace {

constexpr int kFirstJpegByte = 0xFF;

bool isSensible(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// Adding 127 before the division rounds to the nearest value: 200 at alpha 128 becomes 25727 /
// 255, which is 100.
void premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        const unsigned alpha = pixel.a;
        if (alpha == 255) continue;
        const auto scaled = [alpha](unsigned value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
        pixel = alpha == 0 ? Pixel{} : Pixel{scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a};
    }
}

// Rounding loses a little on the way back: 100 at alpha 128 gives 199, where 200 went in. Alpha 0
// is skipped because it would divide by zero, and the cap at 255 keeps a colour larger than its
// alpha from wrapping round.
void unpremultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels()) {
        const unsigned alpha = pixel.a;
        if (alpha == 255 || alpha == 0) continue;
        const auto scaled = [alpha](unsigned value) {
            return static_cast<std::uint8_t>(std::min(255u, (value * 255 + alpha / 2) / alpha));
        };
        pixel = {scaled(pixel.b), scaled(pixel.g), scaled(pixel.r), pixel.a};
    }
}

std::optional<PixelSize> readPng(std::FILE* stream, Bitmap* pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on each way out, including the early returns.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release(&image, png_image_free);
    if (!png_image_begin_read_from_stdio(&image, stream) || !isSensible(image.width, image.height)) return {};

    const PixelSize size{static_cast<int>(image.width), static_cast<int>(image.height)};
    if (pixels) {
        *pixels = Bitmap(size.width, size.height);
        // Set only after the header is read, because that step fills in the format of the file
        // itself.
        image.format = PNG_FORMAT_BGRA;
        if (!png_image_finish_read(&image, nullptr, pixels->bytes(), 0, nullptr)) return {};
        premultiply(*pixels);
    }
    return size;
}

/// The JPEG library leaves by a long jump when it meets an error, so all that needs cleaning up lives here.
class JpegReader {
public:
    JpegReader() {
        decoder_.err = jpeg_std_error(&errors_);
        decoder_.client_data = this;
        // The library must not return from this handler, and its default one would end the
        // process. `client_data` leads back to the reader, whose `read` must still be running when
        // the jump is made.
        errors_.error_exit = [](j_common_ptr decoder) {
            std::longjmp(static_cast<JpegReader*>(decoder->client_data)->onError_, 1);
        };
        errors_.output_message = [](j_common_ptr) {};
    }
    // `decoder_` points into its own object, so a copy would refer to the error state of another
    // reader.
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&decoder_); }

    std::optional<PixelSize> read(std::FILE* stream, Bitmap* pixels) {
        // Must come before the first library call that can fail. The jump runs no destructors, so
        // `read` and `readRows` should hold no local object that needs one while the library is at
        // work.
        if (setjmp(onError_) != 0) return {};
        jpeg_create_decompress(&decoder_);
        jpeg_stdio_src(&decoder_, stream);
        jpeg_read_header(&decoder_, TRUE);
        if (!isSensible(decoder_.image_width, decoder_.image_height)) return {};
        if (pixels) readRows(*pixels);
        // A file that was cut short only draws a warning.
        if (errors_.num_warnings > 0) return {};
        return size();
    }

private:
    PixelSize size() const { return {static_cast<int>(decoder_.image_width), static_cast<int>(decoder_.image_height)}; }

    void readRows(Bitmap& pixels) {
        pixels = Bitmap(size().width, size().height);
        // Reading the header sets a default here, so the choice belongs between that and the start
        // of decoding. This format fills alpha with 255, which is why no premultiplying follows.
        decoder_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&decoder_);
        for (int y = 0; y < pixels.height(); ++y) {
            JSAMPROW row = pixels.bytes() + y * pixels.bytesPerRow();
            jpeg_read_scanlines(&decoder_, &row, 1);
        }
    }

    jpeg_decompress_struct decoder_{};
    jpeg_error_mgr errors_{};
    std::jmp_buf onError_{};
};

using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

Stream openFile(const std::string& file) {
    return {std::fopen(file.c_str(), "rb"), std::fclose};
}

/// Reads the header and, when given somewhere to put them, the pixels.
std::optional<PixelSize> read(const Stream& stream, Bitmap* pixels) {
    if (!stream) return {};
    // Puts the byte back so that the decoder starts at the beginning. An empty file yields `EOF`,
    // which goes to the PNG reader and fails there.
    const int firstByte = std::ungetc(std::fgetc(stream.get()), stream.get());
    return firstByte == kFirstJpegByte ? JpegReader().read(stream.get(), pixels) : readPng(stream.get(), pixels);
}

std::optional<Bitmap> readPixels(const Stream& stream) {
    Bitmap pixels;
    if (!read(stream, &pixels)) return {};
    return pixels;
}

/// Whether the file ends as a whole picture of its kind does: a PNG with its closing chunk, a JPEG with its closing
/// marker. A file cut short, as by a broken download or a full disk, ends inside its pixels.
bool endsWhole(const Stream& stream) {
    static constexpr unsigned char kPngEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    static constexpr unsigned char kJpegEnd[] = {0xFF, 0xD9};
    // The decoder has already moved the stream, so the kind is read afresh from the first byte.
    std::rewind(stream.get());
    const bool isJpeg = std::fgetc(stream.get()) == kFirstJpegByte;
    const auto end = isJpeg ? std::span<const unsigned char>(kJpegEnd) : std::span<const unsigned char>(kPngEnd);
    unsigned char last[sizeof kPngEnd];
    // The seek fails for a file shorter than the ending, such as one of 5 bytes where 12 are
    // wanted.
    return std::fseek(stream.get(), -static_cast<long>(end.size()), SEEK_END) == 0 &&
           std::fread(last, 1, end.size(), stream.get()) == end.size() &&
           std::ranges::equal(end, std::span(last, end.size()));
}

}  // namespace

std::optional<PixelSize> readPictureSize(const std::string& file) {
    const Stream stream = openFile(file);
    const auto size = read(stream, nullptr);
    // The order matters: a size proves that the stream is open, which `endsWhole` relies on.
    if (!size || !endsWhole(stream)) return {};
    return size;
}

std::optional<Bitmap> readPicture(const std::string& file) {
    return readPixels(openFile(file));
}

std::optional<Bitmap> decodePicture(std::string bytes, int maxPixels) {
    const auto open = [&] { return Stream(fmemopen(bytes.data(), bytes.size(), "rb"), std::fclose); };
    const auto size = read(open(), nullptr);
    // Checked from the header alone, before a bitmap is allocated. A picture of 100 by 50 passes
    // with a limit of 5000 and fails with 4999.
    if (!size || size->width * size->height > maxPixels) return {};
    return readPixels(open());
}

bool writePng(const Bitmap& bitmap, const std::string& file) {
    // PNG stores colours that are not multiplied by alpha, so a copy is converted and the caller's
    // bitmap stays as it is.
    Bitmap straight = bitmap;
    unpremultiply(straight);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width();
    image.height = bitmap.height();
    image.format = PNG_FORMAT_BGRA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    return png_image_write_to_file(&image, file.c_str(), 0, straight.bytes(), 0, nullptr) != 0;
}

}  // namespace romp
