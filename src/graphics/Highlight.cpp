/*
 * Marks a spot with one star emitter that is made once and then moved, scaled and faded. The shown
 * flag and the last scale decide whether a call to show starts a new fade or just moves the stars.
 */
#include "graphics/Highlight.h"

#include "platform/particles/Emitter.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kAlphaSlot = 1;

void blank(DisplayObject& emitter, double scale) {
    // Running fades go first, or they would go on changing the alpha set on the next line.
    emitter.transitions.cancelAll();
    emitter.alpha = 0;
    emitter.xScale = emitter.yScale = scale;
}

}  // namespace

Highlight::Highlight(Group& parent, const HighlightParams& params)
    : emitter_(parent.add<Emitter>("js_stars.json")), defSc_(params.sc.value_or(1)), normalSc_(defSc_) {
    emitter_->setPosition({params.x.value_or(0), params.y.value_or(0)});
    blank(*emitter_, normalSc_);
}

void Highlight::show(const HighlightParams& params) {
    emitter_->setPosition({params.x.value_or(emitter_->x), params.y.value_or(emitter_->y)});
    const double scale = params.sc.value_or(defSc_);
    // The position is already updated, so stars that are shown can move without blinking. Another
    // scale starts again from blank.
    if (shown_ && scale == normalSc_) return;
    normalSc_ = scale;
    shown_ = true;
    blank(*emitter_, normalSc_);
    common::gradualAlpha({.obj = emitter_, .v1 = 1, .dur = 500, .transIndex = kAlphaSlot});
}

void Highlight::hide(bool instant, bool force) {
    if (force) return blank(*emitter_, normalSc_);
    if (!shown_) return;
    shown_ = false;
    if (instant) return blank(*emitter_, normalSc_);
    common::gradualAlpha({.obj = emitter_, .v1 = 0, .dur = 300, .transIndex = kAlphaSlot});
}

}  // namespace romp
