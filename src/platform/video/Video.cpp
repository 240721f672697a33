/*
 * Plays a film by turning the game clock into a position in it. Both ways of loading end in
 * accept, which opens the reader and, if play was asked for, starts the clock and the sound
 * through startPlayback. From then on update computes the position on each frame and hands out
 * events, while draw fetches the picture for that position only when the film is really drawn.
 */
#include "platform/video/Video.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Texture.h"
#include "platform/net/Network.h"
#include "platform/video/FilmReader.h"

namespace romp {
namespace {

constexpr double kDownloadTimeoutMs = 5 * 60 * 1000;
constexpr size_t kMaxDownloadBytes = 128 << 20;

}  // namespace

Video::Video(Runtime& runtime, double x, double y, double width, double height)
    : DisplayObject(runtime), size{width, height}, frames_(runtime.enterFrame.connect([this] { update(); })) {
    setPosition({x, y});
}

// Defined here because the header only declares FilmReader and Texture, and their unique_ptrs need
// the full types to delete them.
Video::~Video() = default;

void Video::load(std::string path) {
    if (isRemoved()) return;
    unload();
    name_ = std::move(path);
    accept(runtime().files().read(name_));
}

void Video::loadRemote(std::string url) {
    if (isRemoved()) return;
    unload();
    name_ = std::move(url);
    download_ = runtime().network().request(
        {name_, kDownloadTimeoutMs, kMaxDownloadBytes},
        [this](const HttpResponse& response) { accept(response.ok() ? std::optional(response.body) : std::nullopt); });
}

void Video::play() {
    // The flag is kept even without a film, so accept can start it later. A second call finds it
    // set and does not restart the sound.
    if (!isRemoved() && !std::exchange(isPlaying_, true)) startPlayback();
}

void Video::pause() {
    isPlaying_ = false;
    soundtrack_.cancel();
}

void Video::seek(double timeMs) {
    // Before the film is ready the duration is 0, so a seek then lands on 0. On a paused film only
    // the position changes, since startPlayback returns early.
    timeMs_ = std::clamp(timeMs, 0.0, durationMs());
    startPlayback();
}

double Video::durationMs() const {
    return film_ ? film_->durationMs() : 0;
}

void Video::draw(Renderer& renderer, const DrawState& state) const {
    if (!film_) return;
    const bool hasMoved = film_->moveTo(timeMs_);
    if (!texture_) {
        texture_ = std::make_unique<Texture>(film_->picture());
    } else if (hasMoved) {
        texture_->replace(film_->picture());
    }
    const PixelSize pixels = film_->size();
    // The smaller ratio keeps the whole picture inside: 1920 by 1080 in a 960 by 960 box gives 0.5
    // and 0.89, so it is drawn at 960 by 540.
    const double fit = std::min(size.width / pixels.width, size.height / pixels.height);
    renderer.drawOverlay(*texture_, Bounds::centred({pixels.width * fit, pixels.height * fit}), state);
}

void Video::onRemoved() {
    unload();
    frames_.cancel();
    video = nullptr;
}

// Pausing is part of this, so loading another film over a playing one needs a new call of play.
// Pending news goes too, or the old film's event would be reported for the new one.
void Video::unload() {
    pause();
    download_.cancel();
    film_.reset();
    sound_.reset();
    texture_.reset();
    news_.reset();
    timeMs_ = 0;
}

void Video::accept(std::optional<std::string> bytes) {
    // The picture reader and the sound share one copy of the bytes. A failed read or download goes
    // on as empty bytes and is reported like a file that cannot be decoded.
    const auto shared = std::make_shared<const std::string>(std::move(bytes).value_or(""));
    film_ = FilmReader::open(shared);
    news_ = film_ ? VideoEvent::Ready : VideoEvent::Failed;
    if (!film_) return runtime().log().report("ERROR: cannot read the film " + name_);
    sound_ = Sound::fromBytes(name_, shared);
    startPlayback();
}

void Video::startPlayback() {
    if (!film_ || !isPlaying_) return;
    // At clock 10000 and position 2500 the start lies at 7500, so at clock 11000 update finds
    // position 3500.
    clockAtZeroMs_ = runtime().nowMs() - timeMs_;
    soundtrack_ = runtime().audio().playSoundtrack(sound_, timeMs_);
}

void Video::update() {
    std::optional<VideoEvent> event = std::exchange(news_, std::nullopt);
    if (film_ && isPlaying_) {
        timeMs_ = std::min(runtime().nowMs() - clockAtZeroMs_, durationMs());
        // News that is already waiting goes first, and the end is then reported on a later frame.
        if (!event && runtime().clock().hasReached(clockAtZeroMs_ + durationMs())) event = VideoEvent::Ended;
    }
    if (!event) return;
    // Pausing before the call lets the handler see a stopped film. The position stays at the end,
    // so playing again from the start takes a seek to 0 as well.
    if (event != VideoEvent::Ready) pause();
    // The handler may remove this film and drop the last reference to it, as closing a
    // FullScreenFilm can.
    const auto keepAlive = shared_from_this();
    call(video, *event);
}

}  // namespace romp
