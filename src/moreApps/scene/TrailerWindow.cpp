/*
 * Shows a remote film in a framed window over a dark curtain that covers the screen. The
 * constructor stacks the parts from back to front, with the film on top of the spinner, and ends
 * with the opening animation. `close` ends the film at once but lets the frame and curtain fade
 * before the group is removed. The object itself lives on until its owner replaces or destroys it.
 */
#include "moreApps/scene/TrailerWindow.h"

#include "misc/VideoPlayer.h"
#include "moreApps/scene/listLayout.h"
#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/buttons.h"

namespace romp {
namespace {

using namespace common;
using namespace moreApps;

// `scale` applies to the frame and to the close button's position. The film is not scaled, so
// `film` is its final size and has to be chosen to fit the scaled frame.
struct WindowSize {
    double scale;
    Size film;
};

constexpr WindowSize kWide{1.15, {1472, 828}};
constexpr WindowSize kNarrow{0.87, {1120, 630}};
constexpr Size kFrame{1700, 1000};
constexpr double kCloseButtonInset = 127;
constexpr double kCloseButtonScale = 0.7;
/// The share of its size that the frame grows from and shrinks to.
constexpr double kShrunk = 0.95;

}  // namespace

TrailerWindow::TrailerWindow(Group& parent, const Screen& screen, const std::string& link)
    : group_(parent.addGroup(screen.centre())) {
    const WindowSize size = screen.screenW > screen.screenH ? kWide : kNarrow;
    scale_ = size.scale;
    group_->myName = "trailerWindow";
    curtain_ = group_->add<Rectangle>(0, 0, screen.screenW + 2, screen.screenH + 2);
    // The curtain starts at alpha 0, and this lets it catch touches from the outset.
    curtain_->isHitTestable = true;
    addDummyTouchTap(curtain_);
    frame_ = group_->add<Image>(kInterfaceDir + "rounded_window.png", kFrame.width, kFrame.height);
    addCloseButton();
    addSpinner();
    film_ = group_->add<VideoPlayer>(VideoPlayerOptions{.w = size.film.width,
                                                        .h = size.film.height,
                                                        .file = link,
                                                        .isRemote = true,
                                                        .onLoad = [this] { onFilmLoaded(); },
                                                        .play = {.loopForever = true}});
    film_->myName = "trailer";
    // This comes last because `open` sets the alpha of all five parts.
    open();
}

TrailerWindow::~TrailerWindow() {
    // After a completed `close` the group has already been removed, so this call can be the second
    // one.
    group_->removeSelf();
}

void TrailerWindow::addCloseButton() {
    // The button is a child of the unscaled group, so its offset from the frame's corner is scaled
    // by hand. The offset (723, -373) becomes about (831, -429) in the wide window.
    closeButton_ =
        group_->addGroup(Point{kFrame.width / 2 - kCloseButtonInset, kCloseButtonInset - kFrame.height / 2} * scale_);
    // The invisible touch area of 117 is larger than the cross of 90; both shrink with the group's
    // scale of 0.7.
    createButton(*closeButton_, {.size = 117, .alpha = 0, .isHitTestable = true});
    closeButton_->add<Image>(kInterfaceDir + "close.png", 90, 90)->fill = kBlack;
    closeButton_->scale(kCloseButtonScale);
    // The button rests at 0.7 rather than 1, so the feedback has to be told which scale to return
    // to.
    addTouchFeedback({.obj = closeButton_, .sc = 1.1, .normalSc = kCloseButtonScale});
    closeButton_->onTap([this](const TapEvent&) {
        close();
        return true;
    });
}

void TrailerWindow::addSpinner() {
    spinner_ = group_->add<Rectangle>(0, 0, 70, 70, 10);
    spinner_->myName = "spinner";
    spinner_->fill = {0.29, 0.87, 0.768};
    rotateInfinitely({.obj = spinner_, .dur = 1500, .transIndex = rotTransIndex, .dir = Direction::Incr});
}

void TrailerWindow::open() {
    // Only the frame and the curtain fade in. The other parts stay invisible until the curtain is
    // done after 200 ms, then appear together.
    curtain_->alpha = frame_->alpha = closeButton_->alpha = spinner_->alpha = film_->alpha = 0;
    frame_->scale(scale_ * kShrunk);
    scaleObj({.obj = frame_, .sc = scale_, .dur = 200, .ease = easing::outQuad, .transIndex = scTransIndex});
    gradualAlpha({.obj = frame_, .v1 = 1, .dur = 100, .transIndex = alphaTransIndex});
    gradualAlpha({.obj = curtain_, .v1 = 0.83, .dur = 200, .transIndex = alphaTransIndex, .func = [this] {
                      // Transitions still running on the film are cancelled first, so that none
                      // can overwrite the alpha set next.
                      film_->transitions.cancelAll();
                      frame_->alpha = closeButton_->alpha = spinner_->alpha = film_->alpha = 1;
                  }});
}

void TrailerWindow::onFilmLoaded() {
    // Playback starts right away, while the spinner lingers beneath the film for another second.
    spinner_->after(1000, [this] { spinner_->isVisible = false; });
    film_->startPlay();
}

void TrailerWindow::destroyFilm() {
    film_->destroyVideo();
}

void TrailerWindow::close() {
    // The close button and the back key both lead here, and a second call must not restart the
    // closing.
    if (!isOpen_) return;
    // Cleared before the animation, so `AppLinks` already counts the window as closed while it
    // fades.
    isOpen_ = false;
    destroyFilm();
    closeButton_->removeSelf();
    spinner_->removeSelf();
    scaleObj({.obj = frame_, .sc = scale_ * kShrunk, .dur = 150, .ease = easing::outQuad, .transIndex = scTransIndex});
    // The delay of 80 and the fade of 70 end together with the shrinking, at 150 ms.
    gradualAlpha({.obj = frame_, .v1 = 0, .dur = 70, .del = 80, .transIndex = alphaTransIndex});
    gradualAlpha({.obj = curtain_, .v1 = 0, .dur = 160, .transIndex = alphaTransIndex, .func = [this] {
                      // The group goes 210 ms after closing began, when the frame's 150 ms and the
                      // curtain's 160 ms are over.
                      group_->after(50, [this] { group_->removeSelf(); });
                  }});
}

}  // namespace romp
