#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
class SoundManager;
class SoundRecord;

/// Describes one sound to load.
struct SoundInit {
    std::string id;
    std::string fileName;
    std::string dir;           ///< In place of the folder of the call.
    bool noEcho = false;       ///< Never overlaps itself; other sounds do so up to five times.
    bool stopCurrent = false;  ///< Every play first stops those of this sound.
    int reserveChannel = 0;    ///< The reserved channel to play on.
    bool isStream = false;
};
using SoundsInit = std::vector<SoundInit>;

struct PlayParams {
    static constexpr int kForever = -1;

    int loops = 0;  ///< Repeats after the first time.
    std::optional<double> fadeIn;
    std::optional<double> delay;
    double volume = 1;
    std::optional<bool> stopCurrent;  ///< In place of the sound's own.
    int forceChannel = 0;
    bool isNarration = false;
    std::function<bool()> startUnderCondition;  ///< Asked just before the start.
    Callback onCompleteFunc;                    ///< It has played to its end.
    Callback onForceStopFunc;                   ///< It was stopped.
};

struct StopParams {
    std::optional<double> fadeOut;
    int channelIndex = 0;  ///< The one slot to stop, instead of all.
};

/// Where a sound plays. False and 0 while nothing has started; a delayed start fills in every copy.
class ChannelInfo {
public:
    int channel() const { return place_ ? place_->channel : 0; }
    int index() const { return place_ ? place_->index : 0; }
    explicit operator bool() const { return channel() > 0; }

private:
    friend class SoundRecord;
    struct Place {
        int channel = 0;
        int index = 0;
    };

    std::shared_ptr<Place> place_;
};

/// The sounds of one owner, by id. Destroying the table stops and releases them, and none of its callbacks comes
/// afterwards. An id that it lacks plays nothing.
class SoundsTable {
public:
    explicit SoundsTable(SoundManager& manager);
    SoundsTable(SoundManager& manager, std::string_view dir, const SoundsInit& soundsInit);
    SoundsTable(const SoundsTable&) = delete;
    SoundsTable& operator=(const SoundsTable&) = delete;
    ~SoundsTable();

    /// Adds sounds. With `loadSoundsOnly` the whole table is silent until `completeSoundTable`.
    void loadSounds(std::string_view dir, const SoundsInit& soundsInit, bool loadSoundsOnly = false);
    void completeSoundTable();
    void unloadSounds();
    bool hasSound(std::string_view id) const { return find(id) != nullptr; }

    ChannelInfo playSound(std::string_view id, PlayParams params = {});
    /// Also calls off a delayed start.
    void stopSound(std::string_view id, const StopParams& params = {});
    void stopAllSounds();
    /// True also while a delayed start waits; false once a stop by id is ordered.
    bool isSoundPlaying(std::string_view id) const;
    /// Sets the volume of the sound's playings, fading over `fadeTime` milliseconds.
    void setVolume(std::string_view id, double volume, double fadeTime = 0);

private:
    SoundManager* manager() const;
    Ref<SoundRecord> find(std::string_view id) const;
    /// Null also while the table is incomplete.
    Ref<SoundRecord> findUsable(std::string_view id) const;

    std::weak_ptr<SoundManager*> manager_;
    std::vector<Ref<SoundRecord>> records_;
    bool isIncomplete_ = false;
};

/// A table that is unloaded when `owner` is removed, whoever else still holds it.
Ref<SoundsTable> attachSounds(DisplayObject& owner, SoundManager& manager, std::string_view dir,
                              const SoundsInit& soundsInit);

}  // namespace romp
