/*
 * Builds the title screen and steers it through states that never go back: Arriving, Open,
 * Leaving. The landing of the logo opens it; a play tap or the scene's exit closes it for good.
 * The parents' button, the unlock sequence, the back press and the promotion's icon go by
 * `touchesEnabled`, while the play button has a switch of its own. A play tap closes the screen at
 * once, but the change of scene waits for the button's turn.
 */
#include "shell/home/HomeScene.h"

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "sheets/Sheet.h"
#include "shell/AdultCheck.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"
#include "shell/Promotion.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr Size kBackgroundHalf{1860, 1536};
// Measured from the background's centre: 64 - 1536 / 2 puts the flag at y = -704, which is 64
// below the picture's top edge.
constexpr Point kFlagPlace{330, 64 - kBackgroundHalf.height / 2};
constexpr Point kPlayOffset{3, 192};
constexpr double kCornerPlayInset = 138;
constexpr double kIconAlphaUnderLock = 0.4;

// Three tweens run on the logo at once, so each has a slot of its own.
constexpr int kLogoMoveSlot = 1;
constexpr int kLogoAlphaSlot = 2;
constexpr int kLogoScaleSlot = 3;
/// Below the top edge.
constexpr double kLogoStartY = 150;
constexpr double kLogoRestY = 330;

std::string resource(const std::string& name) {
    return navImgDir + "navHome/" + name;
}

}  // namespace

HomeScene::HomeScene(const ShellContext& shell, AdultCheck* lock, Ref<Group> view)
    : ShellScene(shell.navigation, view),
      shell_(shell),
      lock_(lock),
      sounds_(shell.toolkit.sounds, navSndDir,
              {{.id = "play", .fileName = "level_tick.mp3"}, {.id = "home_back", .fileName = "home_back.mp3"}}) {
    view->myName = "screenGroup Home";
    addBackground();
    addLogo();
    addButtons();
    if (shell.toolkit.settings.forBeta) addBetaLabel();
    if (!shell.gameData.getIsGameComplete()) {
        unlockSequence_.emplace(
            *view, [this] { return touchesEnabled(); }, [this] { shell_.gameData.forceUnlockAllLevels(); });
    }
}

void HomeScene::addBackground() {
    const Screen& screen = shell_.toolkit.screen;
    const auto background = view().addGroup(screen.centre());
    // Anchors 1 and 0 make the two halves meet at the group's origin, which lies at the screen's
    // centre.
    background->add<Image>(resource("home_left.jpg"), kBackgroundHalf.width, kBackgroundHalf.height)->anchorX = 1;
    background->add<Image>(resource("home_right.jpg"), kBackgroundHalf.width, kBackgroundHalf.height)->anchorX = 0;

    const auto flag = Sheet(view().runtime(), "s_flag_and_more").createSprite(background, "flag", kFlagPlace);
    flag->scale(2);
    flag->setSequence("animateFlag");
    flag->play();
    // Enlarges the art only when `screenH` exceeds `fullH` by more than 2: 1600 against 1536 gives
    // a scale of about 1.04.
    if (screen.screenH - screen.fullH > 2) background->scale(screen.screenH / screen.fullH);
}

void HomeScene::addLogo() {
    const Screen& screen = shell_.toolkit.screen;
    logo_ = view().add<Image>(resource("logo.png"), 999, 360);
    logo_->setPosition({screen.halfW, screen.topEdge + kLogoStartY});
    logo_->alpha = 0;
    logo_->yScale = 2;
}

void HomeScene::addButtons() {
    const Screen& screen = shell_.toolkit.screen;
    const Settings& settings = shell_.toolkit.settings;
    if (settings.showParentsButton) {
        parentsButton_.emplace(
            shell_, view(), [this] { return touchesEnabled(); }, [this] { onParentsTapped(); });
    }
    playButton_.emplace(
        view(), screen.centre() + kPlayOffset,
        PlayButton::Events{.onTapped = [this] { onPlayTapped(); }, .onTurned = [this] { startPlaying(); }});
    if (settings.showCornerPlayButton) {
        cornerPlayButton_ =
            PlayButton::addPicture(view(), {screen.rightEdge - kCornerPlayInset, screen.topEdge + kCornerPlayInset});
        cornerPlayButton_->alpha = 0;
    }
}

void HomeScene::addBetaLabel() {
    const Screen& screen = shell_.toolkit.screen;
    const auto label = view().add<Text>(TextParams{.text = "Beta Version",
                                                   .x = screen.rightEdge - 30,
                                                   .y = screen.botEdge - 30,
                                                   .font = {.bold = true},
                                                   .fontSize = 60});
    label->setAnchor(1, 1);
    label->fill = Color::grey(0.1);  // It lies on white foam.
    gradualAlpha({.obj = label, .v1 = 0, .dur = 200, .del = 4000, .transIndex = alphaTransIndex});
}

void HomeScene::onShow(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    landLogo();
    if (parentsButton_) parentsButton_->slideIn();
    playButton_->fadeIn();
    if (cornerPlayButton_)
        gradualAlpha({.obj = cornerPlayButton_, .v1 = 1, .dur = 260, .del = 200, .transIndex = alphaTransIndex});
}

void HomeScene::landLogo() {
    moveXY({.obj = logo_,
            .y = shell_.toolkit.screen.topEdge + kLogoRestY,
            .dur = 1900,
            .ease = easing::outElastic,
            .transIndex = kLogoMoveSlot});
    gradualAlpha({.obj = logo_, .v1 = 1, .dur = 475, .transIndex = kLogoAlphaSlot});
    // The callback hangs on the 1235 ms stretch, not on the 1900 ms move, so the screen opens
    // while the logo is still swinging into place.
    scaleObj(
        {.obj = logo_, .ySc = 1, .dur = 1235, .ease = easing::outElastic, .transIndex = kLogoScaleSlot, .func = [this] {
             onLogoLanded();
         }});
}

void HomeScene::onLogoLanded() {
    // A quick child has already pressed play.
    if (state_ != State::Arriving) return;
    // Set before the icon is requested, since `getAllowCreateMoreAppsIcon` answers from this
    // state.
    state_ = State::Open;
    if (Promotion* promotion = navigation().moreAppsFile) promotion->loadMoreAppsIcon();
}

void HomeScene::onPlayTapped() {
    sounds_.playSound("play");
    // The change of scene starts only when the button has turned, so the back button is shut off
    // for the time between.
    navigation().enableBackButton(false);
    beginLeaving();
}

void HomeScene::startPlaying() {
    // With only level 1 unlocked the map is skipped; from level 2 on, the map comes first.
    if (shell_.gameData.getUnlockedLevel() > 1) {
        navigation().onGoToMap();
    } else {
        navigation().onLoading();
    }
}

void HomeScene::onParentsTapped() {
    // With the gate off, the tap counts as a passed check and no lock is needed.
    if (!shell_.toolkit.settings.parentsGate) return onLockResult(true);
    if (!lock_) return;
    sounds_.playSound("home_back");
    // The answer may come later, so the callback is tied to this scene through `lifetime_`.
    lock_->show(
        {.groupToInsert = &view(), .returnFunc = lifetime_.guard([this](bool passed) { onLockResult(passed); })});
    alphaMoreAppsIcon(kIconAlphaUnderLock);
}

void HomeScene::onLockResult(bool passed) {
    if (passed) navigation().onGoToParents();
    // Undoes the dimming after a failed check as well as a passed one.
    alphaMoreAppsIcon(1);
}

void HomeScene::alphaMoreAppsIcon(double alpha) {
    if (Promotion* promotion = navigation().moreAppsFile) promotion->alphaMoreAppsIcon(alpha);
}

bool HomeScene::backFunction(bool /*fromDevice*/) {
    // Swallows the press while the screen is arriving or leaving. Once it is open, a press closes
    // the lock if that is up; otherwise false leaves the press to the navigator.
    if (!touchesEnabled()) return true;
    if (!lock_ || !lock_->isOpen()) return false;
    lock_->onExitTouched();
    return true;
}

void HomeScene::onHide(ScenePhase phase) {
    if (phase == ScenePhase::Will) beginLeaving();
}

void HomeScene::beginLeaving() {
    // This can run twice in one visit, at the play tap and again from `onHide`, so each step must
    // bear repeating. `playButton_` needs no test, because the constructor makes it in every case.
    state_ = State::Leaving;
    playButton_->disable();
    if (parentsButton_) parentsButton_->stopTouch();
    if (Promotion* promotion = navigation().moreAppsFile) promotion->hideMoreAppsIcon();
}

}  // namespace romp
