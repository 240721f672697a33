#include "moreApps/scene/PageScroller.h"

#include <utility>

#include "platform/Runtime.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr double kFlingSteps = 20;
constexpr double kFlingSpeed = 50;
constexpr double kLongestFlingMs = 2000;

}  // namespace

PageScroller::PageScroller(const Ref<Group>& page, double yMin, double yMax)
    : page_(page),
      drag_(page, {.axis = Axis::Y,
                   .yMin = yMin,
                   .yMax = yMax,
                   .touchMoved = [this] { step_ = drag_.dragMoveY(); },
                   .touchEnd = [this] { fling(); }}),
      frames_(page->runtime().enterFrame.connect([this] { keepSteps(); })) {
    page->onTouch([this](const TouchEvent& event) { return drag_.onTouchDragSimple(event); });
}

PageScroller::~PageScroller() {
    drag_.forceStopTouch(true);
    removeTouchListener(page_);
}

void PageScroller::keepSteps() {
    // The finger rests in a frame that no move came in. Two moves of the same length in a row are still a drag:
    // taken for a rest by their equal steps, a steady drag would lose its fling on every second frame.
    lastStep_ = std::exchange(step_, 0);
}

void PageScroller::fling() {
    const double target = inRange(page_->y + kFlingSteps * lastStep_, *drag_.params.yMin, *drag_.params.yMax);
    if (target == page_->y) return;
    moveXY({.obj = page_,
            .y = target,
            .dur = std::min(setDuration(0, page_->y, 0, target, kFlingSpeed), kLongestFlingMs),
            .ease = easing::outExpo,
            .transIndex = moveYTransIndex});
}

}  // namespace romp
