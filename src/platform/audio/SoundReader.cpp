/*
 * Pulls samples through three stages: `read` copies out of `decoded_`, `refill` renews that buffer
 * and moves on to the next pass, and `decodeMore` turns one frame into stereo floats. `taken_`
 * marks how much of the buffer is used up, so a read may stop inside a frame and the next goes on
 * from there. The converter outlives a pass, so samples it still holds run on into the repeat.
 */
#include "platform/audio/SoundReader.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <array>

#include "platform/media/MediaStream.h"

namespace romp {
namespace {

SwrContext* makeConverter(const AVFrame& frame) {
    AVChannelLayout from;
    AVChannelLayout stereo;
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&stereo, SoundReader::kSides);
    SwrContext* converter = nullptr;
    swr_alloc_set_opts2(&converter, &stereo, AV_SAMPLE_FMT_FLT, SoundReader::kSampleRate, &from,
                        static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
    if (!converter) return nullptr;
    // Left to itself the library would play a mono sound 3 dB down.
    constexpr double kFullOnBothSides[] = {1, 1};
    if (from.nb_channels == 1) swr_set_matrix(converter, kFullOnBothSides, 1);
    if (swr_init(converter) < 0) swr_free(&converter);
    return converter;
}

}  // namespace

SoundReader::SoundReader(Ref<const Sound> sound, int loops) : sound_(std::move(sound)), loops_(loops) {
    startPass();
}

SoundReader::~SoundReader() {
    swr_free(&converter_);
}

size_t SoundReader::read(std::span<float> samples) {
    size_t written = 0;
    while (written < samples.size() && (taken_ < decoded_.size() || refill())) {
        const size_t count = std::min(samples.size() - written, decoded_.size() - taken_);
        std::copy_n(decoded_.data() + taken_, count, samples.data() + written);
        taken_ += count;
        written += count;
    }
    return written;
}

void SoundReader::skipMs(double ms) {
    std::array<float, 1024 * kSides> dropped;
    // Rounds down to whole frames before counting both sides, so that left and right cannot change
    // places: 0.5 ms is 22 frames, 44 samples. A skip past the end of a pass uses up repeats.
    size_t left = static_cast<size_t>(std::max(ms, 0.0) * kSampleRate / 1000) * kSides;
    while (const size_t count = read(std::span(dropped).first(std::min(left, dropped.size())))) {
        left -= count;
    }
}

void SoundReader::startPass() {
    stream_ = MediaStream::open(sound_->bytes, MediaStream::Kind::Sound);
}

// With `loops` at 2 the sound plays three times. A fresh pass that gives nothing ends the read,
// even at -1, instead of trying for ever.
bool SoundReader::refill() {
    if (decodeMore()) return true;
    if (loops_ == 0) return false;
    if (loops_ > 0) --loops_;
    startPass();
    return decodeMore();
}

bool SoundReader::decodeMore() {
    const AVFrame* frame = stream_ ? stream_->nextFrame() : nullptr;
    if (!frame) return false;
    const Format format{frame->format, frame->sample_rate, frame->ch_layout.nb_channels};
    if (format != format_) {
        swr_free(&converter_);
        converter_ = makeConverter(*frame);
        // Noted even when no converter could be made, so that the same format is not tried again.
        format_ = format;
    }
    if (!converter_) return false;

    // This is an upper bound. A failed conversion leaves the buffer empty, and `read` then asks
    // for the next frame.
    const int room = std::max(swr_get_out_samples(converter_, frame->nb_samples), 0);
    decoded_.resize(static_cast<size_t>(room) * kSides);
    auto* target = reinterpret_cast<std::uint8_t*>(decoded_.data());
    const int made = swr_convert(converter_, &target, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                 frame->nb_samples);
    decoded_.resize(static_cast<size_t>(std::max(made, 0)) * kSides);
    taken_ = 0;
    return true;
}

}  // namespace romp
