#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace romp {

/// The sound or the pictures of an mp3, wav or mp4 file held in memory, decoded frame by frame. It is given bytes
/// and never a name, so a file cannot make it read anything else.
class MediaStream {
public:
    enum class Kind { Sound, Pictures };
    using Bytes = std::shared_ptr<const std::string>;

    /// Null when the file is damaged or has no such stream.
    static std::unique_ptr<MediaStream> open(Bytes bytes, Kind kind);
    /// The stream's length without the encoder's padding, found without decoding; nothing when it cannot be played.
    static std::optional<double> measureMs(Bytes bytes, Kind kind);

    MediaStream(const MediaStream&) = delete;
    ~MediaStream();

    /// The next frame, valid until the next call; null at the end.
    const AVFrame* nextFrame();
    /// When a frame of this stream is due, counted from the first frame.
    double timeMsOf(const AVFrame& frame);

private:
    explicit MediaStream(Bytes bytes) : bytes_(std::move(bytes)) {}

    bool openContainer(Kind kind);
    bool openDecoder();
    bool nextPacket();
    static int readBytes(void* self, std::uint8_t* buffer, int size);
    static std::int64_t seekBytes(void* self, std::int64_t offset, int whence);

    Bytes bytes_;
    size_t position_ = 0;
    AVIOContext* input_ = nullptr;
    AVFormatContext* container_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    std::optional<std::int64_t> firstStamp_;
};

}  // namespace romp
