/*
 * Loads a film as soon as it is built and keeps it far above the screen until playback begins.
 * startPlay does not play at once: it polls until the Ready event has set isLoaded_, and then
 * beginPlayback moves the film into place. The video handler serves loading first and playback
 * afterwards, just as myTimer serves the poll first and the wait for onPlayDelay afterwards.
 */
#include "misc/VideoPlayer.h"

#include "platform/Runtime.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr double kOffScreenY = -10000;
constexpr int kAlphaSlot = 1;
constexpr double kPollMs = 5;
constexpr int kPollLimit = 80;

// An optional that holds false counts as set, so a call can turn off looping that the player's own
// options turn on.
template <class Option>
void fallBack(Option& option, const Option& fallback) {
    if (!option) option = fallback;
}

}  // namespace

VideoPlayer::VideoPlayer(Runtime& runtime, VideoPlayerOptions options)
    : Video(runtime, options.x, kOffScreenY, options.w, options.h), options_(std::move(options)) {
    loadVideo();
}

void VideoPlayer::loadVideo() {
    if (isRemoved()) return;
    loadRequested_ = true;
    isLoaded_ = false;
    options_.isRemote ? loadRemote(options_.file) : load(options_.file);
    video = [this](VideoEvent event) {
        if (event != VideoEvent::Ready) return;
        video = nullptr;
        isLoaded_ = true;
        call(options_.onLoad);
    };
}

void VideoPlayer::startPlay(PlaybackOptions playOptions) {
    if (isRemoved()) return;
    if (!loadRequested_) loadVideo();
    playback_ = std::move(playOptions);
    fallBack(playback_.onPlay, options_.play.onPlay);
    fallBack(playback_.onPlayDelay, options_.play.onPlayDelay);
    fallBack(playback_.onEndPlay, options_.play.onEndPlay);
    fallBack(playback_.loopForever, options_.play.loopForever);

    pollCount_ = 0;
    if (alpha != 1) common::gradualAlpha({.obj = this, .v1 = 1, .dur = 200, .transIndex = kAlphaSlot});
    myTimer = runtime().timers().every(kPollMs, [this] { poll(); });
}

void VideoPlayer::poll() {
    if (isLoaded_) return beginPlayback();
    // The 80th tick without a film gives up, after about 400 ms at 5 ms each.
    if (++pollCount_ < kPollLimit) return;
    cancelVideo();
    call(playback_.onPlayDelay, false);
}

void VideoPlayer::beginPlayback() {
    y = options_.y;
    play();
    myTimer = runtime().timers().after(options_.simulatedLoadTime, [this] { call(playback_.onPlayDelay, true); });
    video = [this](VideoEvent event) {
        if (event == VideoEvent::Ended) onEnded();
    };
    // Last, so that it may cancel or destroy the player.
    call(playback_.onPlay);
}

void VideoPlayer::onEnded() {
    video = nullptr;
    if (!playback_.loopForever.value_or(false)) return call(playback_.onEndPlay);
    seek(0);
    startPlay(playback_);
}

void VideoPlayer::cancelVideo(bool skipPause) {
    // A film still loading counts as not requested, so the next startPlay loads it again; a loaded
    // one is kept.
    loadRequested_ = isLoaded_;
    video = nullptr;
    myTimer.cancel();
    if (!skipPause && isLoaded_) pause();
}

void VideoPlayer::destroyVideo(bool skipPause) {
    cancelVideo(skipPause);
    removeSelf();
}

void VideoPlayer::onRemoved() {
    Video::onRemoved();
    // Drops the owner's callbacks and whatever they capture. The file name goes too, so loadVideo
    // and startPlay must return early once the player is removed.
    options_ = {};
    playback_ = {};
}

}  // namespace romp
