#pragma once

#include "shell/ShellScene.h"

namespace romp {

class DisplayObject;
class Toolkit;
class Video;
enum class VideoEvent;

/// The first scene: plays the maker's film, which a touch skips, and then tells the navigator.
class SplashScene : public ShellScene {
public:
    SplashScene(Toolkit& toolkit, Navigation& navigation, Ref<Group> view);

private:
    void onShow(ScenePhase phase) override;

    void startFilm();
    void onVideo(VideoEvent event);
    void endFilm();
    void addPlaceholder();
    void addSkipArea();
    void hideSkipArea(double durMs, Callback then = {});
    void endSplash();

    Toolkit& toolkit_;
    Ref<DisplayObject> background_;
    Ref<Video> film_;
    Ref<DisplayObject> skipArea_;
    /// Stands in for a film that is left out or cannot be played.
    Ref<Group> placeholder_;
    bool hasEnded_ = false;
};

}  // namespace romp
