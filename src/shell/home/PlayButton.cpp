/*
 * Shows a picture that fades in, pulses and rocks, and answers one tap with a shrink and a turn.
 * `fadeIn` starts the three motions, and the end of the fade sets `enabled_`, which gates both the
 * press feedback and the tap. A tap goes through `disable` first, then reports `onTapped`, reuses
 * the slots of the pulse and the rocking for its own motions, and reports `onTurned` at the end.
 */
#include "shell/home/PlayButton.h"

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

// Fade, scale and rotation each have a slot of their own, so that they can run on the same picture
// at once.
constexpr int kAlphaSlot = 1;
constexpr int kScaleSlot = 2;
constexpr int kRotationSlot = 3;
constexpr double kSide = 236;
constexpr double kNormalScale = 1.15;
constexpr double kTurnMs = 1700;
constexpr double kAfterTurnMs = 20;

}  // namespace

Ref<DisplayObject> PlayButton::addPicture(Group& parent, Point place) {
    const auto image = parent.add<Image>(navImgDir + "navHome/play_button.png", kSide, kSide);
    image->setPosition(place);
    return image;
}

PlayButton::PlayButton(Group& parent, Point place, Events events)
    : image_(addPicture(parent, place)), events_(std::move(events)) {
    image_->myName = "playButton";
    image_->scale(0.8);
    image_->alpha = 0;
    // The pressed scale is 1.15 * 1.15 = 1.3225, just above the pulse's 1.25. Feedback and pulse
    // share the scale slot, so the release has to start the pulse again.
    addTouchFeedback({.obj = image_,
                      .sc = kNormalScale * 1.15,
                      .normalSc = kNormalScale,
                      .transIndex = kScaleSlot,
                      .disableTouchesBelow = true,
                      .beganCondition = [this] { return enabled_; },
                      .addCustomRelease = [this] { pulse(); }});
    image_->onTap([this](const TapEvent&) {
        if (enabled_) onTap();
        return true;
    });
}

void PlayButton::fadeIn() {
    // `enabled_` is set when the fade ends, so a tap during these 500 ms does nothing.
    gradualAlpha({.obj = image_, .v1 = 1, .dur = 500, .transIndex = kAlphaSlot, .func = [this] { enabled_ = true; }});
    pulse();
    rotateLoop({.obj = image_, .v1 = -3, .v2 = 3, .dur = 1300, .transIndex = kRotationSlot});
}

void PlayButton::pulse() {
    scaleLoop({.obj = image_, .v1 = 1.25, .v2 = kNormalScale, .dur = 1000, .transIndex = kScaleSlot});
}

void PlayButton::disable() {
    enabled_ = false;
    removeTouchTapListener(image_);
}

void PlayButton::onTap() {
    // Comes before the callback, so that a second tap cannot report `onTapped` again.
    disable();
    call(events_.onTapped);
    scaleObj({.obj = image_,
              .sc = kNormalScale * 0.8,
              .dur = kTurnMs,
              .ease = easing::outElastic,
              .transIndex = kScaleSlot});
    // `onTurned` follows 1700 + 20 = 1720 ms after the tap.
    rotateObj({.obj = image_,
               .v1 = -90,
               .dur = kTurnMs,
               .ease = easing::outElastic,
               .transIndex = kRotationSlot,
               .func = [this] { image_->after(kAfterTurnMs, events_.onTurned); }});
}

}  // namespace romp
