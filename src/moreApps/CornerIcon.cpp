/*
 * Puts plate, caption and picture into one group on the stage and moves that group between a place
 * below the screen and its resting place. The constructor leaves it both off screen and
 * transparent, so showing it takes `fadeTo` as well as `slideIn`. Slide, touch scaling and fade
 * have a slot each, which lets the touch condition ask about the slide alone.
 */
#include "moreApps/CornerIcon.h"

#include "moreApps/AppCatalogue.h"
#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr int kSlideSlot = 1;
constexpr int kScaleSlot = 2;
constexpr int kAlphaSlot = 3;
constexpr Size kPlate{350, 378};
constexpr Point kPictureFoot{145, -15};
constexpr Point kRoundedScreenShift{15, -20};

bool hasRoundedCorners(const Toolkit& toolkit) {
    constexpr double kLeastInset = 4;
    const SafeInsets& insets = toolkit.runtime.device().safeInsets;
    // The insets are brought to content units first. The smaller side decides, so an inset on one
    // side only does not count: with a ratio of 2, insets of 10 and 10 give 5 and pass, 0 and 88
    // give 0 and fail.
    return std::min(insets.left, insets.right) / toolkit.screen.dynamicContentRatio > kLeastInset;
}

}  // namespace

CornerIcon::CornerIcon(Toolkit& toolkit, const Ref<DisplayObject>& picture, const FeaturedChoice& choice,
                       std::function<bool()> isAllowed, Callback onTap)
    : group_(toolkit.runtime.stage().addGroup()) {
    const Screen& screen = toolkit.screen;
    const Point shift = hasRoundedCorners(toolkit) ? kRoundedScreenShift : Point{};
    finalY_ = screen.botEdge + shift.y;
    // The plate reaches at most 378 above the group's origin, so at 398 below the edge its top is
    // still 20 off the screen.
    hideY_ = screen.botEdge + kPlate.height + 20;
    group_->myName = "cornerIcon";
    group_->setPosition({screen.leftEdge + shift.x, hideY_});
    group_->alpha = 0;
    layOut(picture, choice);

    // The condition keeps `this`, so the object must stay where it was built.
    const auto takesTouch = [this, isAllowed] { return !transActive(group_, kSlideSlot) && isAllowed(); };
    addTouchFeedback({.obj = group_,
                      .sc = 1.08,
                      .transIndex = kScaleSlot,
                      .disableTouchesBelow = true,
                      .beganCondition = takesTouch});
    group_->onTap([=](const TapEvent&) {
        // Asked again at the tap, since a slide may have begun or the permission ended after the
        // touch was accepted.
        if (!takesTouch()) return false;
        onTap();
        return true;
    });
}

void CornerIcon::layOut(const Ref<DisplayObject>& picture, const FeaturedChoice& choice) {
    const auto plate = group_->add<Image>(kMoreAppsDir + "interface/corner_back.png", kPlate.width, kPlate.height);
    const auto caption = group_->add<Text>(TextParams{.text = choice.appIconText,
                                                      .x = kPictureFoot.x,
                                                      .y = kPictureFoot.y - kPictureSize.height - 10,
                                                      .width = 264,
                                                      .fontSize = 40 + choice.sizeOff,
                                                      .align = TextAlign::Center});
    // Anchored at its foot, the caption grows upwards from y = -15 - 220 - 10 = -245, away from
    // the picture.
    caption->anchorY = 1;
    caption->fill = Color::grey(0);
    plate->setAnchor(0, 0);
    // The plate's top follows the caption's height: 50 gives -245 - 50 - 30 = -325, while 120
    // would give -395 and is held at -378. `hideY_` relies on that limit.
    plate->setPosition({-50, std::max(caption->y - caption->height() - 30, -kPlate.height)});
    group_->insert(picture);
    picture->anchorY = 1;
    picture->setPosition(kPictureFoot);
}

void CornerIcon::slideTo(double y) {
    moveXY({.obj = group_, .y = y, .dur = 250, .ease = easing::outQuad, .transIndex = kSlideSlot});
}

void CornerIcon::fadeTo(double alpha) {
    gradualAlpha({.obj = group_, .v1 = alpha, .dur = 130, .transIndex = kAlphaSlot});
}

void CornerIcon::stopTouch() {
    forceStopTouch(group_);
}

}  // namespace romp
