#pragma once

#include <memory>

#include "platform/display/render/Bitmap.h"
#include "platform/media/MediaStream.h"

struct SwsContext;

namespace romp {

/// Decodes the pictures of a film, only as far as they are asked for.
class FilmReader {
public:
    /// Null when the bytes hold no film whose first picture can be decoded.
    static std::unique_ptr<FilmReader> open(MediaStream::Bytes bytes);

    FilmReader(const FilmReader&) = delete;
    ~FilmReader();

    double durationMs() const { return durationMs_; }
    PixelSize size() const { return size_; }

    /// Moves to the picture that is due at a time; answers whether that is another than before.
    bool moveTo(double timeMs);
    /// It may be a little wider than `size`; stretch it to fit.
    const Bitmap& picture();

private:
    FilmReader(MediaStream::Bytes bytes, double durationMs);

    void rewind();
    void step();

    MediaStream::Bytes bytes_;
    double durationMs_;
    PixelSize size_;
    std::unique_ptr<MediaStream> stream_;
    AVFrame* current_;
    double currentMs_ = 0;
    const AVFrame* next_ = nullptr;
    SwsContext* converter_ = nullptr;
    Bitmap picture_;
};

}  // namespace romp
