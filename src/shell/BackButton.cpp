/*
 * Shows one of four stacked icons in a single group and turns presses into one of two callbacks.
 * Outside a level, a tap goes straight to the tap callback. In a level the state runs from Resting
 * through Armed to Leaving, and only a press made while armed starts the exit. Each incoming scene
 * dresses the button, which also resets the state; enabling is a separate step, since leaving a
 * level switches the button off.
 */
#include "shell/BackButton.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "shell/NavigationSounds.h"
#include "shell/notch.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp {
namespace {

using namespace common;

// The press feedback and the pulse share the scale slot, while fades have a slot of their own, so
// a fade can run beside the pulse.
constexpr int kScaleSlot = 1;
constexpr int kAlphaSlot = 2;
constexpr double kMargin = 16;
constexpr double kNotchMargin = 43;
/// Screens with fewer pixels than this are taken for phones, where the icons are drawn larger.
constexpr int kTabletPixels = 1530;
/// A second press of the back key sooner than this is a slip.
constexpr double kKeyRepeatMs = 500;

struct IconFile {
    const char* name;
    double side;
    double scale;
};

/// In the order of `BackButton::Icon`.
constexpr IconFile kIcons[] = {{"icon-back.png", 136, 1},
                               {"icon-home.png", 136, 1},
                               {"icon-home-shadow.png", 136, 1},
                               {"icon-home-no-circle.png", 100, 1.3}};

}  // namespace

BackButton::BackButton(Toolkit& toolkit, NavigationSounds& sounds, Callback onTap, Callback onLeaveGame)
    : toolkit_(toolkit),
      sounds_(sounds),
      onLeaveGame_(std::move(onLeaveGame)),
      group_(toolkit.runtime.stage().addGroup()),
      press_({.obj = group_, .transIndex = kScaleSlot}),
      quickPress_({.obj = group_, .transIndex = kScaleSlot, .pressReleaseTogether = true}) {
    group_->myName = "backButton";
    const double deviceScale = toolkit.screen.pixelWidth < kTabletPixels ? 1.25 : 1;
    // The extra scale evens out the smaller picture: 100 * 1.3 is 130, close to the 136 of the
    // others, and on a phone these become 162.5 and 170.
    for (const auto& [name, side, scale] : kIcons)
        group_->add<Image>(navImgDir + name, side, side)->scale(scale * deviceScale);
    setBackIconX();
    setVisible(false);

    group_->onTouch([this](const TouchEvent& event) { return onTouch(event); });
    group_->onTap([this, onTap = std::move(onTap)](const TapEvent&) {
        if (!enabled_) return false;
        onTap();
        return true;
    });
}

BackButton::~BackButton() {
    group_->removeSelf();
}

void BackButton::setBackIconX() {
    // Kept as the base from which dressFor works, so that its shift for a notch does not add up
    // from scene to scene.
    normalX_ = toolkit_.screen.leftEdge + group_->width() / 2 + (isNotched(toolkit_) ? kNotchMargin : kMargin);
    group_->x = normalX_;
}

void BackButton::dressFor(SceneId scene) {
    const Screen& screen = toolkit_.screen;
    isInGame_ = scene == SceneId::Game;
    state_ = State::Resting;
    // A level can be won while the button pulses.
    cancelAllTrans(group_);
    group_->xScale = group_->yScale = 1;
    group_->alpha = isInGame_ ? iconAlphaForGame : 1;

    const bool fillsScreen = isInGame_ || scene == SceneId::Map || scene == SceneId::MoreApps;
    group_->x = normalX_ + (fillsScreen && isNotched(toolkit_) && screen.leftEdge <= -90 ? 110 : 0);
    // With the top edge at 0 and a height of 170, y is 101, or 80 on the parents' screen.
    group_->y = screen.topEdge + group_->height() / 2 + (scene == SceneId::Parents ? -5 : kMargin);
    switch (scene) {
        case SceneId::Game: return setVisible(true, Icon::Arrow);
        case SceneId::Map:
        case SceneId::Parents: return setVisible(true, Icon::Home);
        case SceneId::MoreApps: group_->y = screen.topEdge + 53; return setVisible(true, Icon::HomeNoCircle);
        default: return setVisible(false);
    }
}

void BackButton::setVisible(bool visible, Icon which) {
    group_->isVisible = visible;
    for (int place = 1; place <= group_->numChildren(); ++place) {
        // Icons count from 0 and children from 1, so Arrow is child 1. A call that names no icon
        // picks the arrow.
        group_->child(place)->isVisible = place == static_cast<int>(which) + 1;
    }
}

void BackButton::fadeTo(double alpha) {
    if (state_ != State::Armed) gradualAlpha({.obj = group_, .v1 = alpha, .dur = 100, .transIndex = kAlphaSlot});
}

// In a level the leaving press acts as soon as the finger lands. The tap that follows finds the
// button disabled and does nothing. The arming press only gets its feedback here and arms through
// the tap callback.
bool BackButton::onTouch(const TouchEvent& event) {
    if (!isInGame_) {
        // A press that the change of scene has overtaken must still let go.
        if (event.isOver() && press_.touchFeedbackOn()) press_.touchFeedbackRelease();
        if (event.isBegan() && enabled_) press_.touchFeedbackPress(event);
        return enabled_;
    }
    if (event.isBegan() && enabled_) {
        if (state_ == State::Armed) {
            leaveGame();
        } else {
            quickPress_.touchFeedbackPress(event);
        }
    }
    return false;
}

// A tap can only arm here; the back key can also leave. If the key arms at 1000 ms, a press at
// 1400 is ignored and one at 1501 leaves. After arming by tap with no earlier key press, the first
// key press leaves at once.
void BackButton::pressInGame(bool fromDevice) {
    if (!isPressable()) return;
    const double now = toolkit_.runtime.nowMs();
    if (state_ == State::Resting) {
        if (fromDevice) deviceBackLastTouch_ = now;
        armBackButton();
    } else if (state_ == State::Armed && fromDevice && now - deviceBackLastTouch_ > kKeyRepeatMs) {
        leaveGame();
    }
}

void BackButton::armBackButton() {
    sounds_.playBack();
    // Must come before the state changes, because fadeTo does nothing while armed.
    fadeTo(1);
    state_ = State::Armed;
    scaleLoop({.obj = group_,
               .v1 = 0.85,
               .v2 = 1,
               .dur = 150,
               .transIndex = kScaleSlot,
               .times = 14,
               .startValue = 1,
               .restoreToScaleX = 1,
               .restoreToScaleY = 1,
               .func = [this] {
                   // Nobody pressed again in time, so the button rests. The state goes first here
                   // too, or the fade back to 0.75 would be skipped.
                   state_ = State::Resting;
                   if (isInGame_) fadeTo(iconAlphaForGame);
               }});
}

void BackButton::leaveGame() {
    // Leaving matches neither branch of pressInGame, and the callback runs only when the short
    // scaling has ended.
    state_ = State::Leaving;
    enabled_ = false;
    sounds_.playBack();
    scaleObj({.obj = group_, .sc = 1, .dur = 60, .transIndex = kScaleSlot, .func = onLeaveGame_});
}

}  // namespace romp
