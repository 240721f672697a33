#pragma once

#include "platform/video/Video.h"

namespace romp {

/// What a playback tells its owner. Whatever `startPlay` leaves out is taken from the player's own options.
struct PlaybackOptions {
    Callback onPlay;  ///< Each time playback starts, so also on every loop.
    /// With true shortly after that, or with false when the player has given up waiting for the film.
    std::function<void(bool started)> onPlayDelay;
    Callback onEndPlay;  ///< Never for a film that loops.
    std::optional<bool> loopForever;
};

struct VideoPlayerOptions {
    double x = 0;
    double y = 0;
    double w = 200;
    double h = 200;
    std::string file;  ///< A resource or, with `isRemote`, an https address.
    bool isRemote = false;
    double simulatedLoadTime = 50;  ///< Milliseconds from the start of playback to `onPlayDelay`.
    Callback onLoad;
    PlaybackOptions play;
};

/// A film that starts to load at once, off the screen, and moves into view only when it plays.
class VideoPlayer : public Video {
public:
    VideoPlayer(Runtime& runtime, VideoPlayerOptions options);

    bool isLoaded() const { return isLoaded_; }

    void loadVideo();
    /// Plays as soon as the film is ready, if that is within 80 ticks.
    void startPlay(PlaybackOptions playOptions = {});
    /// Stops waiting and calling back, and pauses the film unless told not to.
    void cancelVideo(bool skipPause = false);
    void destroyVideo(bool skipPause = false);

protected:
    void onRemoved() override;

private:
    void poll();
    void beginPlayback();
    void onEnded();

    VideoPlayerOptions options_;
    PlaybackOptions playback_;
    bool isLoaded_ = false;
    bool loadRequested_ = false;
    int pollCount_ = 0;
};

}  // namespace romp
