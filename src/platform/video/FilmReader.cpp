/*
 * Plays a film's pictures from bytes in memory, always holding the current one and the one after
 * it. `moveTo` steps forward until the next picture lies in the future, and goes back only by
 * opening the stream anew. `picture` converts the current frame when asked, so skipped pictures
 * are decoded but not converted.
 */
#include "platform/video/FilmReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace romp {
namespace {

/// A film at the game's own rate must not show a picture late through rounding.
constexpr double kEarlyMs = 1;
/// The converter writes whole blocks of pixels, so a row must end with one.
constexpr int kBlockPixels = 32;

void useColoursOf(const AVFrame& frame, SwsContext* converter) {
    constexpr int kUnchanged = 1 << 16;
    const int* matrix = sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
    sws_setColorspaceDetails(converter, matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, kUnchanged,
                             kUnchanged);
}

}  // namespace

std::unique_ptr<FilmReader> FilmReader::open(MediaStream::Bytes bytes) {
    const auto durationMs = MediaStream::measureMs(bytes, MediaStream::Kind::Pictures);
    if (!durationMs) return nullptr;
    std::unique_ptr<FilmReader> film(new FilmReader(std::move(bytes), *durationMs));
    // The width is still 0 if no first picture could be decoded.
    return film->size_.width > 0 ? std::move(film) : nullptr;
}

FilmReader::FilmReader(MediaStream::Bytes bytes, double durationMs)
    : bytes_(std::move(bytes)), durationMs_(durationMs), current_(av_frame_alloc()) {
    rewind();
    size_ = {current_->width, current_->height};
}

FilmReader::~FilmReader() {
    sws_freeContext(converter_);
    av_frame_free(&current_);
}

bool FilmReader::moveTo(double timeMs) {
    const double beforeMs = currentMs_;
    // The allowance is the same in both directions. With a picture at 80 ms, a call for 79.5 shows
    // it, and a second such call does not rewind.
    if (timeMs + kEarlyMs < currentMs_) rewind();
    while (next_ && stream_->timeMsOf(*next_) <= timeMs + kEarlyMs) {
        step();
    }
    // Compares times, so a rewind that ends on the same picture reports no change.
    return currentMs_ != beforeMs;
}

const Bitmap& FilmReader::picture() {
    if (picture_.empty())
        picture_ = Bitmap((size_.width + kBlockPixels - 1) / kBlockPixels * kBlockPixels, size_.height);
    converter_ = sws_getCachedContext(converter_, current_->width, current_->height,
                                      static_cast<AVPixelFormat>(current_->format), picture_.width(), picture_.height(),
                                      AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter_) return picture_;
    // Set at each call, since the converter is reused and frames may differ in their colours.
    useColoursOf(*current_, converter_);
    std::uint8_t* const planes[4] = {picture_.bytes()};
    const int rowBytes[4] = {picture_.bytesPerRow()};
    sws_scale(converter_, current_->data, current_->linesize, 0, current_->height, planes, rowBytes);
    return picture_;
}

void FilmReader::rewind() {
    stream_ = MediaStream::open(bytes_, MediaStream::Kind::Pictures);
    next_ = stream_ ? stream_->nextFrame() : nullptr;
    if (next_) step();
}

void FilmReader::step() {
    currentMs_ = stream_->timeMsOf(*next_);
    // `av_frame_ref` needs an empty frame to write to, or the old buffers would leak.
    av_frame_unref(current_);
    av_frame_ref(current_, next_);
    next_ = stream_->nextFrame();
}

}  // namespace romp
