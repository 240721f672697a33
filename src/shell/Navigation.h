#pragma once

#include <memory>
#include <optional>

#include "platform/core/Signal.h"
#include "platform/scenes/SceneManager.h"
#include "shell/SceneId.h"

namespace romp {

class BackButton;
class GameData;
class NavigationSounds;
class Promotion;
class ShellScene;
class Toolkit;
struct KeyEvent;

/// What a won level tells the map.
struct EventParams {
    bool askForReview = false;
};

/// Makes every change of scene, and owns what lies between the scenes: the touch blocker, the back button, the songs
/// and the clean-up at exit. A request is refused while another change waits or runs, and for the scene already shown.
/// Delays are in milliseconds.
class Navigation {
public:
    Navigation(Toolkit& toolkit, GameData& gameData);
    ~Navigation();

    /// Null in a game without a cross-promotion; whoever sets it keeps it alive.
    Promotion* moreAppsFile = nullptr;

    /// Loads the saved progress and shows the splash or, with a level's number, goes straight into that level.
    void start(std::optional<int> level = {});
    void splashVideoEnded();
    void backToHome(double del = 0);
    void onGoToParents();
    void loadMoreAppsScene();
    void onGoToMap(double del = 0, EventParams eventParams = {});
    void onLoading(double del = 0);
    /// Only from the loading scene.
    void onLoadGame(double del = 0);
    void doExitApp();

    /// From a request's acceptance until its scene is in.
    bool isChanging() const { return blocker_ != nullptr; }
    /// The scene last asked for; absent at first.
    std::optional<SceneId> getCurrLevelInd() const { return requested_; }
    /// Null while there is none, or while it is still being made.
    ShellScene* currentScene() const;
    /// Of the latest change.
    const EventParams& eventParams() const { return eventParams_; }

    void startMapMusic();
    /// These do nothing until the splash has ended.
    void enableBackButton(bool enabled);
    void backButtonAlpha(double alpha = 1);
    void backButtonSetVisible(bool visible);

    /// On Android 4.4 and later, hides the system's bars.
    void hideNavigationBar();
    /// How much wider the screen became at its first resize.
    double getResizeExtra() const { return resizeExtra_.value_or(0); }

private:
    friend class ShellScene;

    struct ChangeRequest {
        SceneId index;
        SceneEffect effect = SceneEffect::Fade;
        double dur = 430;
        double del = 0;
        EventParams eventParams;
    };

    /// Answers whether the request was accepted.
    bool changeScene(const ChangeRequest& request);
    void removeBlocker();
    bool isCurrent(SceneId scene) const;
    void onWillEnterScene();
    void onEnterScene();
    void onExitScene();
    void onKey(const KeyEvent& event);
    void onResize();
    void backAction(bool fromDevice);
    void leaveGame();
    void cleanUpForExit();

    Toolkit& toolkit_;
    GameData& gameData_;
    const bool willHideNavigationBar_;
    SceneId firstScene_;
    std::optional<SceneId> requested_;
    EventParams eventParams_;
    Ref<DisplayObject> blocker_;
    std::unique_ptr<NavigationSounds> sounds_;
    std::unique_ptr<BackButton> backButton_;
    std::optional<double> resizeExtra_;
    Subscription system_;
    Subscription keys_;
    Subscription resize_;
};

}  // namespace romp
