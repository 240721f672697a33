/*
 * Shows the level's background, drops the board over it and then asks navigation for the game.
 * `onShow` starts `dropBoard`, whose bounce ends in `onLanded`; from there the hand-over comes at
 * once, or `awaitFilm` runs each frame until the film is ready or the wait is used up. `onHide`
 * stops the waiting, swaps the film for the still picture and takes a snapshot of the view.
 */
#include "shell/loading/LoadingScene.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/video/Video.h"
#include "shell/GameData.h"
#include "shell/Language.h"
#include "shell/Navigation.h"
#include "shell/loading/loadingBoard.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr Size kBackgroundHalf{1120, 1075};
constexpr double kBackgroundScale = 10.0 / 7;
constexpr double kDimmerAlpha = 0.5;
constexpr double kBoardStartY = -400;
constexpr int kFallSlot = 1;
constexpr int kBounceSlot = 2;

constexpr double kFilmSide = 160;
constexpr Point kFilmPlace{7, 134};
constexpr int kMostFramesToWait = 120;
/// Lets the film get going before the level is built.
constexpr double kFilmHeadStartMs = 50;
constexpr double kHandOverMs = 10;

std::string resource(const std::string& name) {
    return navImgDir + "navLoading/" + name;
}

/// Enough to fill the visible area: its height on a tall screen, its width on a very wide one.
double backgroundScale(const Screen& screen) {
    // At the normal scale the halves span 2 * 1120 * 10 / 7 = 3200 units. A screen 3400 wide gets
    // 1702 / 1120, about 1.52, so that each half reaches 2 units past the edge.
    if (screen.screenH - screen.fullH > 2) return kBackgroundScale * screen.screenH / screen.fullH;
    if (2 * kBackgroundHalf.width * kBackgroundScale >= screen.screenW) return kBackgroundScale;
    return (screen.screenW / 2 + 2) / kBackgroundHalf.width;
}

}  // namespace

LoadingScene::LoadingScene(const ShellContext& shell, Ref<Group> view)
    : ShellScene(shell.navigation, view),
      toolkit_(shell.toolkit),
      sounds_(toolkit_.sounds, navSndDir, {{.id = "sign_drops", .fileName = "loading_sign.mp3"}}) {
    const Screen& screen = toolkit_.screen;
    view->myName = "screenGroup Loading";
    addBackground(std::string(shell.gameData.getCurrentLevelName()));

    // Added between background and board, so that it darkens the background alone.
    const auto dimmer = view->add<Rectangle>(screen.halfW, screen.halfH, screen.screenW, screen.screenH);
    dimmer->fill = {0, 0, 0};
    dimmer->alpha = kDimmerAlpha;

    board_ = view->addGroup({screen.halfW, kBoardStartY});
    drawLoadingBoard(*board_, shell.gameData, shell.language.getLanguage());
    // On other platforms `film_` stays null, which `onLanded` and `onHide` allow for.
    const std::string platform = toolkit_.settings.getStoreAndPlatform().platform;
    if (platform == "ios" || platform == "android") addFilm();
    // Added after the film, so it covers the film's place until `awaitFilm` makes it transparent.
    still_ = board_->add<Image>(resource("static.png"), 102, 124);
    still_->setPosition({2, 134});
}

void LoadingScene::addBackground(const std::string& levelId) {
    const Screen& screen = toolkit_.screen;
    for (const auto& [suffix, anchorX] : {std::pair{"_left.jpg", 1}, {"_right.jpg", 0}}) {
        const auto half = view().add<Image>(resource(levelId + suffix), kBackgroundHalf.width, kBackgroundHalf.height);
        // Anchors 1 and 0 put the seam at the middle of the screen, and it stays there at whatever
        // scale.
        half->setAnchor(anchorX, 0);
        half->setPosition({screen.halfW, screen.topEdge});
        half->scale(backgroundScale(screen));
    }
}

void LoadingScene::addFilm() {
    film_ = board_->add<Video>(kFilmPlace.x, kFilmPlace.y, kFilmSide, kFilmSide);
    film_->isVisible = false;
    // Loading starts here, so that the time of the drop already counts towards it.
    film_->load(resource("loading.mp4"));
}

void LoadingScene::onShow(ScenePhase phase) {
    if (phase == ScenePhase::Will) dropBoard();
}

void LoadingScene::dropBoard() {
    const double endY = toolkit_.screen.halfH;
    // Covers 95% of the way: with `halfH` 768 the board falls from -400 towards 709.6, and the
    // bounce does the rest.
    moveXY({.obj = board_, .y = kBoardStartY + 0.95 * (endY - kBoardStartY), .dur = 500, .transIndex = kFallSlot});
    // Starts 25 ms before the fall's 500 ms are over. It cancels the fall as it starts, since both
    // would otherwise set the board's y.
    moveXY({.obj = board_,
            .y = endY,
            .dur = 1900,
            .del = 475,
            .ease = easing::outElastic,
            .transIndex = kBounceSlot,
            .start = [this] { cancelTrans(board_, kFallSlot); },
            .func = [this] { onLanded(); }});
    sounds_.playSound("sign_drops");
}

void LoadingScene::onLanded() {
    if (isLive(film_)) {
        waiting_ = toolkit_.runtime.enterFrame.connect([this] { awaitFilm(); });
    } else {
        navigation().onLoadGame(kHandOverMs);
    }
}

void LoadingScene::awaitFilm() {
    if (film_->isReady()) {
        // Without this the next frame would start the film and the hand-over again.
        waiting_.cancel();
        still_->alpha = 0;
        film_->isVisible = true;
        film_->play();
        board_->after(kFilmHeadStartMs, [this] { navigation().onLoadGame(kHandOverMs); });
    } else if (++framesWaited_ == kMostFramesToWait) {
        // After 120 frames without a ready film, about two seconds at 60 frames a second, the game
        // is loaded with the still picture left in place.
        waiting_.cancel();
        navigation().onLoadGame();
    }
}

void LoadingScene::onHide(ScenePhase phase) {
    // A snapshot taken in the `Will` phase is kept until the next call, which drops it.
    snapshot_.reset();
    if (phase != ScenePhase::Will) return;
    // Must come before the film is removed, because `awaitFilm` uses `film_` on each frame.
    waiting_.cancel();
    if (film_) film_->removeSelf();
    still_->alpha = 1;
    // Taken last, so that it shows the still picture where the film was.
    snapshot_.emplace(view(), toolkit_.screen, false);
}

}  // namespace romp
