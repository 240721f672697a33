#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/audio/Sound.h"
#include "platform/core/Ref.h"

struct SwrContext;

namespace romp {

class MediaStream;

/// Decodes one playing of a sound into interleaved stereo samples, repeating it without a gap.
class SoundReader {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kSides = 2;

    /// `loops` counts the repeats after the first pass; -1 repeats for ever.
    SoundReader(Ref<const Sound> sound, int loops);
    SoundReader(const SoundReader&) = delete;
    ~SoundReader();

    /// Answers how many samples it wrote: fewer than asked for only at the end.
    size_t read(std::span<float> samples);
    void skipMs(double ms);

private:
    struct Format {
        int sampleType = -1;
        int sampleRate = 0;
        int channels = 0;

        bool operator==(const Format&) const = default;
    };

    void startPass();
    bool refill();
    bool decodeMore();

    Ref<const Sound> sound_;
    int loops_;
    std::unique_ptr<MediaStream> stream_;
    SwrContext* converter_ = nullptr;
    Format format_;  ///< What the converter was made for.
    std::vector<float> decoded_;
    size_t taken_ = 0;
};

}  // namespace romp
