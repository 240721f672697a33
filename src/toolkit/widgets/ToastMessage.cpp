/*
 * Brings a balloon with text onto the screen and takes it away again, by sliding or by fading. The
 * end of the entrance calls `hide` with the stay as its delay, so one `show` runs the whole cycle.
 * Entrance and exit share one transition slot, and `shown_` tells `hide` whether there is anything
 * to take away.
 */
#include "toolkit/widgets/ToastMessage.h"

#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr Size kBalloon{1110, 190};
constexpr double kTextWidth = 970;
constexpr double kTextY = 92;
constexpr double kFontSize = 47;
constexpr double kShownMargin = 7;
constexpr double kEdgeMargin = 20;
constexpr double kStayMs = 2000;
constexpr int kSlot = 1;

}  // namespace

ToastMessage::ToastMessage(Runtime& runtime, const ToastParams& p)
    : Group(runtime), slides_(p.showType == ToastParams::ShowType::Slide), animDur_(p.animDur), timeOut_(p.timeOut) {
    const auto balloon = add<Image>(common::navImgDir + "balloon_blank.png", kBalloon.width, kBalloon.height);
    balloon->anchorY = 0;
    // Only the balloon is scaled; the text keeps its own width and font size.
    balloon->scale(p.xScale, p.yScale);
    textObject_ = add<Text>(TextParams{.text = p.text,
                                       .y = kTextY,
                                       .width = kTextWidth,
                                       .font = p.font,
                                       .fontSize = kFontSize + p.sizeOffset,
                                       .align = TextAlign::Center});
    textObject_->fill = Color::grey(0);

    const Screen screen(runtime);
    showY_ = p.showY.value_or(screen.topEdge + kShownMargin);
    hideY_ = p.hideY.value_or(screen.topEdge - common::hs(balloon) - kEdgeMargin);
    // `atLeftEdge` wins over a given `x`, and `xOffset` is added in either case.
    x = p.atLeftEdge ? screen.leftEdge + common::ws(balloon) / 2 + kEdgeMargin : p.x.value_or(screen.halfW);
    x += p.xOffset;
    y = hideY_;
    // A sliding toast is opaque from the start and hidden by its place alone; a fading one is also
    // transparent.
    alpha = slides_ ? 1 : 0;
}

void ToastMessage::show(std::optional<std::string> text) {
    // While the slot is active the whole call is dropped, its new text included.
    if (transitions.isActive(kSlot)) return;
    shown_ = true;
    if (text) textObject_->setText(std::move(*text));
    const auto stay = [this] { hide(timeOut_.value_or(kStayMs)); };
    if (slides_) {
        return common::moveXY(
            {.obj = this, .y = showY_, .dur = animDur_, .ease = easing::outQuad, .transIndex = kSlot, .func = stay});
    }
    // The jump into place goes unseen, because the fade starts only afterwards.
    y = showY_;
    common::gradualAlpha({.obj = this, .v1 = 1, .dur = animDur_, .transIndex = kSlot, .func = stay});
}

void ToastMessage::hide(std::optional<double> delay) {
    if (!shown_) return;
    // A call without a delay waits for `timeOut_` if there is one; to leave at once, pass 0.
    if (!delay) delay = timeOut_;
    // Cleared when the exit starts, not when it is ordered, so during the stay another `hide`, say
    // with 0, still gets through.
    const auto leave = [this] { shown_ = false; };
    if (slides_) {
        return common::moveXY({.obj = this,
                               .y = hideY_,
                               .dur = animDur_,
                               .del = delay,
                               .ease = easing::outQuad,
                               .transIndex = kSlot,
                               .start = leave});
    }
    // Moved away only after the fade, so that the toast vanishes where it stood.
    const auto park = [this] { y = hideY_; };
    common::gradualAlpha(
        {.obj = this, .v1 = 0, .dur = animDur_, .del = delay, .transIndex = kSlot, .start = leave, .func = park});
}

Ref<ToastMessage> common::createToastMessage(const GroupRef& insertTo, const ToastParams& p) {
    return insertTo->add<ToastMessage>(p);
}

}  // namespace romp
