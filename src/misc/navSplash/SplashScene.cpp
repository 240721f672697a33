/*
 * Shows the opening film, or a placeholder in test mode for the google store, and tells the
 * navigator when it is over. The constructor sets either placeholder_ or background_, and onShow
 * picks its path by which of them exists. With a film, a skipping touch and the film's own end
 * both go through endFilm; with the placeholder from the constructor, a timer and a touch both
 * lead to endSplash.
 */
#include "misc/navSplash/SplashScene.h"

#include <utility>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/video/Video.h"
#include "shell/Navigation.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr double kFilmDelayMs = 600;
constexpr double kPlaceholderMs = 1700;
constexpr double kSimulatorPlaceholderMs = 50;
constexpr double kSkipFadeMs = 360;
constexpr double kEndFadeMs = 100;
constexpr double kAfterFilmMs = 120;
constexpr int kFadeSlot = 2;

struct Film {
    const char* name;
    Size size;
    double scale;
};

bool isWide(const Screen& screen) {
    return screen.screenW > screen.screenH;
}

// On a wide screen the scale makes the film as high as the screen: 768 / 480 = 1.6 gives a small
// film 1024 wide. On a tall one the small film comes out 300 wider than the screen, and the large
// one keeps its own size.
Film filmFor(const Toolkit& toolkit) {
    const Screen& screen = toolkit.screen;
    if (toolkit.settings.getTestMode() || toolkit.runtime.device().platform == Platform::Android)
        return {"splash_640x480.mp4", {640, 480}, isWide(screen) ? screen.screenH / 480 : (screen.screenW + 300) / 640};
    return {"splash.mp4", {1920, 1080}, isWide(screen) ? screen.screenH / 1080 : 1};
}

Size placeholderSize(const Screen& screen) {
    if (!isWide(screen)) return {1300, 254};
    return screen.fullW == 800 ? Size{553, 110} : Size{1500, 293};
}

}  // namespace

SplashScene::SplashScene(Toolkit& toolkit, Navigation& navigation, Ref<Group> view)
    : ShellScene(navigation, view), toolkit_(toolkit) {
    if (toolkit.settings.getTestMode() && toolkit.settings.getStoreAndPlatform().store == "google") {
        addPlaceholder();
        addSkipArea();
    } else {
        const Screen& screen = toolkit.screen;
        background_ = view->add<Rectangle>(screen.halfW, screen.halfH, screen.screenW + 4, screen.screenH + 4);
    }
}

void SplashScene::onShow(ScenePhase phase) {
    if (phase != ScenePhase::Did) return;
    if (placeholder_) {
        const bool isSimulator = toolkit_.runtime.device().isSimulator;
        placeholder_->after(isSimulator ? kSimulatorPlaceholderMs : kPlaceholderMs, [this] { endSplash(); });
    } else {
        background_->after(kFilmDelayMs, [this] { startFilm(); });
    }
}

void SplashScene::startFilm() {
    const auto [name, size, scale] = filmFor(toolkit_);
    film_ = view().add<Video>(toolkit_.screen.halfW, toolkit_.screen.halfH, size.width, size.height);
    film_->scale(scale);
    film_->video = [this](VideoEvent event) { onVideo(event); };
    film_->load(commonGame::miscDir + "navSplash/" + name);
    film_->play();
    addSkipArea();
}

void SplashScene::onVideo(VideoEvent event) {
    if (event == VideoEvent::Failed) {
        toolkit_.mOut("errorCode");
        film_->removeSelf();
        addPlaceholder();
    } else if (event == VideoEvent::Ended) {
        hideSkipArea(kEndFadeMs);
        endFilm();
    }
}

void SplashScene::endFilm() {
    film_->removeSelf();
    background_->after(kAfterFilmMs, [this] { endSplash(); });
}

// Covers the screen with a central rectangle, full-width bands above and below it, and bands at
// its sides; a band without room is left out. With screenH 2048 and a centre 254 high, roomAbove
// is 897 and the bands sit at 575.5 either way, so each reaches from 127 to 1024, the screen's
// edge.
void SplashScene::addPlaceholder() {
    const Screen& screen = toolkit_.screen;
    const Size centre = placeholderSize(screen);
    const double roomAbove = (screen.screenH - centre.height) / 2;
    const double roomLeft = (screen.screenW - centre.width) / 2;
    placeholder_ = view().addGroup(screen.centre());
    for (const double side : {-1, 1}) {
        if (roomAbove > 0)
            placeholder_->add<Rectangle>(0, side * (centre.height + roomAbove) / 2, screen.screenW, roomAbove);
        if (roomLeft > 0)
            placeholder_->add<Rectangle>(side * (centre.width + roomLeft) / 2, 0, roomLeft, centre.height);
    }
    placeholder_->add<Rectangle>(0, 0, centre.width, centre.height);
}

void SplashScene::addSkipArea() {
    const Screen& screen = toolkit_.screen;
    skipArea_ = view().add<Rectangle>(screen.halfW, screen.halfH, screen.screenW, screen.screenH);
    skipArea_->isHitTestable = true;
    skipArea_->onTouch([this](const TouchEvent& event) {
        // After a failed film, or where none was started, film_ is not live and there is nothing
        // to remove, so the scene ends directly.
        if (event.isBegan()) hideSkipArea(kSkipFadeMs, [this] { isLive(film_) ? endFilm() : endSplash(); });
        return true;
    });
}

void SplashScene::hideSkipArea(double durMs, Callback then) {
    // The listener goes before the fade starts, so a second touch cannot begin the skip again.
    common::removeTouchTapListener(skipArea_);
    common::gradualAlpha({.obj = skipArea_, .v1 = 0, .dur = durMs, .transIndex = kFadeSlot, .func = std::move(then)});
}

void SplashScene::endSplash() {
    // Two endings can overlap: a touch 1500 ms into the placeholder finishes its fade at 1860,
    // after the timer at 1700. The first one counts, and the navigator hears of it once.
    if (!std::exchange(hasEnded_, true)) navigation().splashVideoEnded();
}

}  // namespace romp
