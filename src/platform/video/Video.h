#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace romp {

class FilmReader;
class Texture;
struct Sound;

enum class VideoEvent { Ready, Ended, Failed };

/// An mp4 film with its sound, fitted whole into a rectangle. It follows its parent's position but is drawn above all
/// scene content. It runs on the game clock, and decodes pictures only while it is drawn.
class Video : public DisplayObject {
public:
    Video(Runtime& runtime, double x, double y, double width, double height);
    ~Video() override;

    Size size;
    /// Called from a later tick, never from inside a call. A failure also logs one error line naming the film.
    std::function<void(VideoEvent)> video;

    /// Loads a resource, in place of the film loaded before.
    void load(std::string path);
    /// Fetches a film over verified https; it is ready once all of it has come.
    void loadRemote(std::string url);
    bool isReady() const { return film_ != nullptr; }

    /// A film that is still loading starts when it is ready.
    void play();
    void pause();
    /// True from `play` until `pause`, the film's end or a failure.
    bool isPlaying() const { return isPlaying_; }
    void seek(double timeMs);
    double timeMs() const { return timeMs_; }
    /// 0 until the film is ready.
    double durationMs() const;

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size); }
    std::string_view pictureName() const override { return name_; }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    void unload();
    void accept(std::optional<std::string> bytes);
    void startPlayback();
    void update();

    std::string name_;
    std::unique_ptr<FilmReader> film_;
    Ref<const Sound> sound_;
    mutable std::unique_ptr<Texture> texture_;
    std::optional<VideoEvent> news_;
    bool isPlaying_ = false;
    double timeMs_ = 0;
    double clockAtZeroMs_ = 0;  ///< While playing: the game clock at which the film's start would have been shown.
    Subscription frames_;
    Subscription download_;
    Subscription soundtrack_;
};

}  // namespace romp
