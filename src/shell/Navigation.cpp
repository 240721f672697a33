/*
 * Takes the app from scene to scene and keeps the back button, the music and the blocking of
 * touches in step. A change records its target, disables the button and covers the stage before
 * the scene manager starts the transition. The enter and exit hooks then dress the button, lift
 * the cover and remove hidden scenes. The button and the navigation sounds are created only when
 * the splash is over, so code that may run earlier checks for them first.
 */
#include "shell/Navigation.h"

#include <charconv>
#include <utility>

#include "platform/Device.h"
#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/input/Input.h"
#include "shell/BackButton.h"
#include "shell/GameData.h"
#include "shell/NavigationSounds.h"
#include "shell/Promotion.h"
#include "shell/ShellScene.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"

namespace romp {
namespace {

constexpr double kCrossFadeMs = 300;
/// Lets a button's sound and press be noticed before its scene goes.
constexpr double kPressDelayMs = 250;

std::string platformOf(const Toolkit& toolkit) {
    return toolkit.settings.getStoreAndPlatform().platform;
}

bool hasImmersiveMode(const Toolkit& toolkit) {
    // Three characters hold a version such as "4.4" from "4.4.2", while "10" is read whole as 10.
    const std::string start = toolkit.runtime.device().osVersion.substr(0, 3);
    double version = 0;
    std::from_chars(start.data(), start.data() + start.size(), version);
    return platformOf(toolkit) == "android" && version >= 4.4;
}

}  // namespace

Navigation::Navigation(Toolkit& toolkit, GameData& gameData)
    : toolkit_(toolkit),
      gameData_(gameData),
      willHideNavigationBar_(hasImmersiveMode(toolkit)),
      firstScene_(toolkit.settings.getTestMode() ? SceneId::Game : SceneId::Home),
      system_(toolkit.runtime.system.connect([this](SystemEvent event) {
          if (event == SystemEvent::Exit) cleanUpForExit();
          if (event == SystemEvent::Resume) hideNavigationBar();
      })) {}

Navigation::~Navigation() {
    removeBlocker();
}

void Navigation::start(std::optional<int> level) {
    Runtime& runtime = toolkit_.runtime;
    // Connected before the bar is hidden, so that a resize caused by hiding it is heard.
    if (willHideNavigationBar_) resize_ = runtime.resize.connect([this] { onResize(); });
    hideNavigationBar();
    if (const auto platform = platformOf(toolkit_);
        platform == "android" || platform == "macos" || platform == "win32") {
        keys_ = runtime.input().key.connect([this](const KeyEvent& event) { onKey(event); });
    }

    gameData_.loadPersistentData();
    if (toolkit_.settings.unlockAllLevels) gameData_.forceUnlockAllLevels();
    if (level) {
        // Starting at level 4 with 2 unlocked opens 4, marks 1 to 3 as visited and makes 4
        // current. A save that already has 6 unlocked keeps 6.
        gameData_.setUnlockedLevel(std::max(*level, gameData_.getUnlockedLevel()));
        for (int won = 1; won < *level; ++won)
            gameData_.setIsLevelAccessed(won);
        gameData_.setCurrentLevel(*level);
        firstScene_ = SceneId::Game;
    }

    if (toolkit_.settings.showSplash && !level) {
        changeScene({.index = SceneId::Splash, .dur = 1});
    } else {
        // Without a splash, its end is played out at once, since that step creates the sounds and
        // the button and opens the first scene.
        splashVideoEnded();
    }
}

void Navigation::splashVideoEnded() {
    // An existing button means this has already run, so a second call does nothing.
    if (backButton_) return;
    toolkit_.sounds.initSounds(Toolkit::reservedChannels);
    // Comes before the button, which keeps a reference to it.
    sounds_ = std::make_unique<NavigationSounds>(toolkit_);
    backButton_ = std::make_unique<BackButton>(
        toolkit_, *sounds_, [this] { backAction(false); }, [this] { leaveGame(); });
    ChangeRequest request{.index = firstScene_};
    if (firstScene_ == SceneId::Game) request.dur = 5;
    changeScene(request);
}

void Navigation::backToHome(double del) {
    changeScene({SceneId::Home, SceneEffect::CrossFade, kCrossFadeMs, del});
}

void Navigation::onGoToParents() {
    changeScene({SceneId::Parents, SceneEffect::CrossFade, kCrossFadeMs});
}

void Navigation::loadMoreAppsScene() {
    changeScene({SceneId::MoreApps, SceneEffect::CrossFade, kCrossFadeMs, kPressDelayMs});
}

void Navigation::onGoToMap(double del, EventParams eventParams) {
    // The music starts only if the change was accepted, so a refused request does not disturb what
    // is playing.
    if (changeScene({.index = SceneId::Map, .del = del, .eventParams = eventParams})) startMapMusic();
}

void Navigation::onLoading(double del) {
    if (changeScene({.index = SceneId::Loading, .dur = 700, .del = del})) startMapMusic();
}

void Navigation::onLoadGame(double del) {
    // If the player has left the loading screen in the meantime, the request is dropped.
    if (isCurrent(SceneId::Loading)) changeScene({.index = SceneId::Game, .dur = 400, .del = del});
}

// Returns false, with nothing changed, while another change runs or when the scene was already the
// last one requested.
bool Navigation::changeScene(const ChangeRequest& request) {
    if (isChanging() || request.index == requested_) return false;
    requested_ = request.index;
    eventParams_ = request.eventParams;
    enableBackButton(false);

    const Screen& screen = toolkit_.screen;
    // The cover is invisible but still takes touches, so nothing beneath it can be pressed until
    // onEnterScene removes it.
    blocker_ = toolkit_.runtime.stage().add<Rectangle>(screen.halfW, screen.halfH, screen.screenW, screen.screenH);
    blocker_->myName = "touchBlocker";
    blocker_->isVisible = false;
    blocker_->isHitTestable = true;
    common::addDummyTouchTap(blocker_);

    const auto change = [this, request] {
        toolkit_.runtime.scenes().gotoScene(sceneName(request.index), request.effect, request.dur);
    };
    // The cover is already up during the delay, so a second press cannot slip in before the scene
    // goes.
    if (request.del > 0) {
        blocker_->after(request.del, change);
    } else {
        change();
    }
    return true;
}

void Navigation::removeBlocker() {
    // The pointer is cleared before the removal, which makes repeated calls harmless.
    if (blocker_) std::exchange(blocker_, nullptr)->removeSelf();
}

bool Navigation::isCurrent(SceneId scene) const {
    return toolkit_.runtime.scenes().currentName() == sceneName(scene);
}

ShellScene* Navigation::currentScene() const {
    const SceneManager& scenes = toolkit_.runtime.scenes();
    // Null when the current scene is not a ShellScene.
    return dynamic_cast<ShellScene*>(scenes.getScene(scenes.currentName()));
}

void Navigation::onWillEnterScene() {
    if (!backButton_) return;
    // requested_ names the scene that is coming in. It is set by changeScene, which must have run
    // first.
    backButton_->dressFor(*requested_);
    sounds_->handleNavigationMusic(*requested_);
}

void Navigation::onEnterScene() {
    removeBlocker();
    enableBackButton(true);
    toolkit_.runtime.scenes().removeHidden();
}

void Navigation::onExitScene() {
    hideNavigationBar();
    if (isCurrent(SceneId::Map)) backButtonSetVisible(false);
}

void Navigation::startMapMusic() {
    if (sounds_) sounds_->startMapMusic();
}

void Navigation::enableBackButton(bool enabled) {
    if (backButton_) backButton_->enable(enabled);
}

void Navigation::backButtonAlpha(double alpha) {
    if (backButton_) backButton_->fadeTo(alpha);
}

void Navigation::backButtonSetVisible(bool visible) {
    if (backButton_) backButton_->setVisible(visible);
}

void Navigation::hideNavigationBar() {
    if (willHideNavigationBar_) toolkit_.runtime.native().enterImmersiveMode();
}

void Navigation::onResize() {
    if (!resizeExtra_) {
        // Measured against the dimensions as last set, so it has to come before setScreenDims.
        resizeExtra_ = toolkit_.runtime.display().visibleArea().width() - toolkit_.screen.screenW;
        toolkit_.setScreenDims();
    }
    if (backButton_) backButton_->setBackIconX();
}

void Navigation::onKey(const KeyEvent& event) {
    const bool isBack = (event.keyName == "back" && platformOf(toolkit_) == "android") ||
                        (event.keyName == "deleteBack" && toolkit_.runtime.device().isSimulator);
    // Acting on the release gives one action for each press, however long the key is held.
    if (isBack && event.phase == KeyEvent::Phase::Up) backAction(true);
}

// Serves both the button's tap and the device's key. A disabled button blocks both, so nothing
// happens during a change except on the splash, where going back quits. A level passes the press
// on to the button, which asks for a second one.
void Navigation::backAction(bool fromDevice) {
    if (isCurrent(SceneId::Splash)) return doExitApp();
    if (!backButton_ || !backButton_->isEnabled()) return;
    if (isCurrent(SceneId::Game)) return backButton_->pressInGame(fromDevice);

    if (backButton_->isPressable()) {
        sounds_->playBack();
        // The scene has the first say; only if it returns false does the app go home.
        if (!currentScene()->backFunction(fromDevice)) backToHome(kPressDelayMs);
    } else if (isCurrent(SceneId::Home) && !currentScene()->backFunction(fromDevice)) {
        if (platformOf(toolkit_) == "android") doExitApp();
    }
}

void Navigation::leaveGame() {
    // With only the first level open, the map is passed over.
    if (gameData_.getUnlockedLevel() > 1) {
        onGoToMap();
    } else {
        backToHome();
    }
}

void Navigation::doExitApp() {
    cleanUpForExit();
    toolkit_.runtime.native().requestExit();
}

void Navigation::cleanUpForExit() {
    removeBlocker();
    toolkit_.runtime.scenes().removeAll();
    toolkit_.sounds.destroySounds();
    toolkit_.destroyCommon();
    // The button goes before the sounds it refers to.
    backButton_.reset();
    sounds_.reset();
    if (moreAppsFile) moreAppsFile->destroy();
    // After this an Exit event no longer reaches the handler, so quitting through doExitApp does
    // not clean up twice.
    system_.cancel();
    keys_.cancel();
    resize_.cancel();
}

}  // namespace romp
