#pragma once

#include <optional>
#include <string>

#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"

namespace romp {

class CharacterSounds;

/// A character makes two sounds at most: one with its body and one with its mouth.
enum class SoundGroup { Body, Mouth };

/// The usual `endWithFadeOut`.
inline constexpr double kSoundFadeOutMs = 500;

struct GroupSoundParams {
    std::string id{};
    std::string randTableId{};   ///< draws the sound; `id` stands in when the level lacks the table
    std::optional<int> loops{};  ///< repeats after the first time; -1 for ever
    std::optional<double> fadeIn{};
    std::optional<double> endWithFadeOut{};  ///< ms, for when it is stopped later
    std::optional<bool> stopWhenAnimEnds{};  ///< by default, whether `loops` is given
    Callback onCompleteFunc{};               ///< only when it plays to its end
};

/// One sound group of one character: a new sound cuts the one before.
class SoundGroupSlot {
public:
    explicit SoundGroupSlot(CharacterSounds& sounds) : sounds_(sounds) {}

    void play(const GroupSoundParams& params);
    void stop(std::optional<double> fadeOut = {});

    bool isPlaying() const { return channelData_.has_value(); }
    bool stopsWhenAnimEnds() const { return channelData_ && channelData_->stopWhenAnimEnds; }

private:
    struct ChannelData {
        std::string id;
        int channelIndex;  ///< which playing of the sound is this group's
        bool stopWhenAnimEnds;
        std::optional<double> endWithFadeOut;
    };

    void halt(std::optional<double> fadeOut);

    CharacterSounds& sounds_;
    std::optional<ChannelData> channelData_;
    Lifetime playing_;  ///< renewed for each sound, so that a late report of the last one is not heeded
};

}  // namespace romp
