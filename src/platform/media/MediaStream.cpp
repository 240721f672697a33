/*
 * Reads one sound or picture stream out of a block of bytes with FFmpeg, which fetches them
 * through readBytes and seekBytes at the shared position_. To decode, open sets up the container
 * and then the decoder, and nextFrame feeds it packets from nextPacket. measureMs needs no
 * decoder: it walks the packets and adds up their lengths. The packet and the frame are reused, so
 * each is good only until the next one is fetched.
 */
#include "platform/media/MediaStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>

namespace romp {
namespace {

constexpr int kInputBufferBytes = 16 << 10;
constexpr std::int64_t kMaxPixels = 4096 * 2304;
constexpr int kPictureThreads = 2;
/// A stream that falls this far short of the length in its header has lost its end.
constexpr double kLeastShareOfStatedLength = 0.9;

// Goes by the first bytes alone. In an MP4 file "ftyp" follows a four-byte size; whatever is not
// recognized is tried as MP3.
const AVInputFormat* containerOf(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return av_find_input_format("wav");
    if (bytes.size() > 8 && bytes.substr(4, 4) == "ftyp") return av_find_input_format("mp4");
    return av_find_input_format("mp3");
}

/// The samples that the encoder added before and after the sound, as far as this packet tells of them.
double paddingSamples(const AVPacket& packet) {
    // The side data starts with two 32-bit counts, before and after. Without it both stay 0.
    std::uint32_t beforeAndAfter[2] = {};
    size_t size = 0;
    const std::uint8_t* data = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (data && size >= sizeof beforeAndAfter) std::memcpy(beforeAndAfter, data, sizeof beforeAndAfter);
    return static_cast<double>(beforeAndAfter[0]) + beforeAndAfter[1];
}

}  // namespace

// The object exists before anything is opened, so its destructor cleans up after a step that
// fails.
std::unique_ptr<MediaStream> MediaStream::open(Bytes bytes, Kind kind) {
    std::unique_ptr<MediaStream> stream(new MediaStream(std::move(bytes)));
    return stream->openContainer(kind) && stream->openDecoder() ? std::move(stream) : nullptr;
}

std::optional<double> MediaStream::measureMs(Bytes bytes, Kind kind) {
    MediaStream media(std::move(bytes));
    if (!media.openContainer(kind)) return std::nullopt;
    double stamps = 0;
    double padding = 0;
    while (media.nextPacket()) {
        stamps += static_cast<double>(media.packet_->duration);
        padding += paddingSamples(*media.packet_);
    }
    // When the header states no length, the library's marker is a large negative number, and this
    // check passes.
    if (stamps < kLeastShareOfStatedLength * static_cast<double>(media.stream_->duration)) return std::nullopt;
    const int sampleRate = media.stream_->codecpar->sample_rate;
    // Padding counts samples, not time stamps, so it is turned into seconds separately: 1.05 s
    // with 2205 samples of padding at 44100 Hz gives 1000 ms.
    const double seconds = stamps * av_q2d(media.stream_->time_base) - (sampleRate > 0 ? padding / sampleRate : 0);
    return seconds > 0 ? std::optional(seconds * 1000) : std::nullopt;
}

// Each call accepts null, so a stream that was only partly opened can be freed too. Closing the
// container leaves our own input alone, so that follows, its buffer first. The buffer is taken
// from input_ because the library may have swapped it for another.
MediaStream::~MediaStream() {
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&decoder_);
    avformat_close_input(&container_);
    if (input_) av_freep(&input_->buffer);
    avio_context_free(&input_);
}

bool MediaStream::openContainer(Kind kind) {
    // A damaged file gets one line from its reader, not a page from the library.
    static std::once_flag silenced;
    std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kInputBufferBytes));
    // The library keeps this pointer for its callbacks, so the object must stay at its address.
    input_ = avio_alloc_context(buffer, kInputBufferBytes, 0, this, readBytes, nullptr, seekBytes);
    container_ = avformat_alloc_context();
    container_->pb = input_;
    packet_ = av_packet_alloc();
    // On failure the library frees the container and clears the pointer, so the destructor does
    // not free it again.
    if (avformat_open_input(&container_, nullptr, containerOf(*bytes_), nullptr) < 0) return false;

    const AVMediaType type = kind == Kind::Sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO;
    for (unsigned i = 0; i < container_->nb_streams; ++i) {
        AVStream* stream = container_->streams[i];
        // The first stream of the wanted type is used, and the rest are marked to be discarded.
        if (!stream_ && stream->codecpar->codec_type == type) {
            stream_ = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
    // Checking for a decoder here also lets openDecoder rely on finding one.
    return stream_ && avcodec_find_decoder(stream_->codecpar->codec_id);
}

bool MediaStream::openDecoder() {
    const AVCodec* codec = avcodec_find_decoder(stream_->codecpar->codec_id);
    decoder_ = avcodec_alloc_context3(codec);
    frame_ = av_frame_alloc();
    if (avcodec_parameters_to_context(decoder_, stream_->codecpar) < 0) return false;
    // The decoder needs this to correct time stamps when it trims padding.
    decoder_->pkt_timebase = stream_->time_base;
    decoder_->max_pixels = kMaxPixels;
    decoder_->thread_count = codec->type == AVMEDIA_TYPE_VIDEO ? kPictureThreads : 1;
    return avcodec_open2(decoder_, codec, nullptr) >= 0;
}

// Releases the previous packet before reading over it. A read error counts as the end.
bool MediaStream::nextPacket() {
    do {
        av_packet_unref(packet_);
        if (av_read_frame(container_, packet_) < 0) return false;
    } while (packet_->stream_index != stream_->index);
    return true;
}

const AVFrame* MediaStream::nextFrame() {
    for (bool drained = false;;) {
        // Asked for frames first, since one packet may yield several. Only when the decoder has
        // none ready does it get another packet.
        const int result = avcodec_receive_frame(decoder_, frame_);
        if (result == 0) return frame_;
        if (result == AVERROR_EOF || drained) return nullptr;
        // A packet that the decoder refuses is skipped: one bad spot does not end the stream.
        drained = !nextPacket();
        // A null packet tells the decoder that the input is over, so it gives out the frames it
        // still holds.
        avcodec_send_packet(decoder_, drained ? nullptr : packet_);
    }
}

// Times count from the first frame passed in. With a time base of 1/90000, stamps 9000 and 99000
// give 0 and 1000 ms.
double MediaStream::timeMsOf(const AVFrame& frame) {
    if (!firstStamp_) firstStamp_ = frame.best_effort_timestamp;
    const double stamps = static_cast<double>(frame.best_effort_timestamp) - static_cast<double>(*firstStamp_);
    return stamps * av_q2d(stream_->time_base) * 1000;
}

int MediaStream::readBytes(void* self, std::uint8_t* buffer, int size) {
    auto& media = *static_cast<MediaStream*>(self);
    // A seek may have gone past the end, so the position can exceed the size.
    if (media.position_ >= media.bytes_->size()) return AVERROR_EOF;
    const size_t count = media.bytes_->copy(reinterpret_cast<char*>(buffer), size, media.position_);
    media.position_ += count;
    return static_cast<int>(count);
}

std::int64_t MediaStream::seekBytes(void* self, std::int64_t offset, int whence) {
    auto& media = *static_cast<MediaStream*>(self);
    // A question about the size, which must not move the position. Otherwise only offsets from the
    // start are accepted.
    if (whence & AVSEEK_SIZE) return static_cast<std::int64_t>(media.bytes_->size());
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0) return AVERROR(EINVAL);
    media.position_ = offset;
    return offset;
}

}  // namespace romp
