/*
 * Turns a pager by one page per tap and shows the press by a tint and a short bounce. Touches and
 * taps both pass `isAllowed` first. A touch takes the input focus and tints the picture, and
 * `reset` undoes both when the touch ends or a tap is accepted. The pager is held weakly, so the
 * arrow works on without it.
 */
#include "toolkit/widgets/ScrollArrow.h"

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/input/Input.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"
#include "toolkit/widgets/ScrollablePage.h"
#include "toolkit/widgets/buttons.h"

namespace romp {
namespace {

using Type = ScrollArrowParams::Type;

constexpr Size kTouchArea{400, 170};
constexpr Size kPicture{160, 50};
constexpr Color kPetrol = Color::bytes(42, 144, 133);
constexpr Color kLightPetrol = Color::bytes(140, 240, 230);
constexpr double kFadeMs = 120;
constexpr double kBounceScale = 0.82;
constexpr double kBounceLegMs = 50;
constexpr double kBetweenTapsMs = 100;
constexpr int kAlphaSlot = 1;
constexpr int kScaleSlot = 2;

}  // namespace

// `touchColor_` must read the type from `params_`, as the argument has been moved from by then;
// this works because `params_` is declared before it.
ScrollArrow::ScrollArrow(Runtime& runtime, ScrollArrowParams params)
    : Group(runtime), params_(std::move(params)), touchColor_(params_.type == Type::Petrol ? kLightPetrol : kPetrol) {
    if (params_.type == Type::Petrol) initColor_ = kPetrol;
    if (params_.type == Type::Black) initColor_ = Color::grey(0);
    // The invisible area is larger than the picture, 400 by 170 against 160 by 50, so touches
    // beside the arrow count too.
    common::createButton(
        *this, {.rect = true, .w = kTouchArea.width, .h = kTouchArea.height, .alpha = 0, .isHitTestable = true});
    image_ = add<Image>(common::navImgDir + "arrow.png", kPicture.width, kPicture.height);
    image_->fill = initColor_;

    setPosition({params_.x, params_.y});
    rotation = params_.rot;
    scale(params_.scale);
    onTouch([this](const TouchEvent& event) { return handleTouch(event); });
    onTap([this](const TapEvent&) { return handleTap(); });
}

void ScrollArrow::reset() {
    image_->fill = initColor_;
    common::forceStopTouch(this);
}

void ScrollArrow::showHide(const ShowHideParams& p) {
    if (p.enabled) enable(*p.enabled);
    const double endAlpha = p.mode ? 1 : 0;
    if (!p.instant)
        return common::gradualAlpha({.obj = this, .v1 = endAlpha, .dur = kFadeMs, .transIndex = kAlphaSlot});
    // A fade still running would go on changing the alpha after it is set here.
    transitions.cancel(kAlphaSlot);
    alpha = endAlpha;
}

void ScrollArrow::onRemoved() {
    Group::onRemoved();
    params_ = {};
}

bool ScrollArrow::isAllowed() const {
    // The condition is copied because calling it may remove the arrow, which clears `params_` and
    // would destroy the function while it runs.
    const auto condition = params_.tapCondition;
    return enabled_ && (!condition || condition());
}

bool ScrollArrow::handleTouch(const TouchEvent& event) {
    if (!isAllowed()) return false;
    if (event.isBegan()) {
        runtime().input().setFocus(*this, event.id);
        image_->fill = touchColor_;
        call(params_.additionalTouchBegan, event);
    } else if (event.isOver()) {
        reset();
        call(params_.additionalTouchEnd, event);
    } else {
        call(params_.additionalTouchMoved, event);
    }
    return true;
}

bool ScrollArrow::handleTap() {
    if (!isAllowed()) return false;
    reset();
    // A tap that comes too soon is swallowed and leaves the time alone: of taps at 0, 80 and 160
    // ms, the first and the third turn the page.
    if (prevTouchMs_ && runtime().nowMs() - *prevTouchMs_ <= kBetweenTapsMs) return true;
    prevTouchMs_ = runtime().nowMs();

    const auto settle = [this] {
        common::scaleObj({.obj = this, .sc = params_.scale, .dur = kBounceLegMs, .transIndex = kScaleSlot});
    };
    common::scaleObj({.obj = this,
                      .sc = kBounceScale * params_.scale,
                      .dur = kBounceLegMs,
                      .transIndex = kScaleSlot,
                      .func = settle});
    if (const auto page = params_.page.lock()) {
        // The index is the raw one, so Next on page 5 of a carousel of 5 asks for 6 and runs on
        // forwards instead of going back to 1.
        page->gotoPage({.num = page->getCurrIndex() + (params_.type == Type::Prev ? -1 : 1)});
    }
    call(params_.tapAction);
    return true;
}

Ref<ScrollArrow> common::createScrollArrow(const GroupRef& insertTo, ScrollArrowParams params) {
    return insertTo->add<ScrollArrow>(std::move(params));
}

}  // namespace romp
