/*
 * Scales an object up on a press and back on its release, with a flag that pairs the two, so a
 * release without a press does nothing. The handler that `addTouchFeedback` installs owns the
 * feedback, which in turn refers to its objects weakly and looks them up afresh on each press or
 * release. With `pressReleaseTogether` the press chains both tweens itself and the flag stays off.
 */
#include "toolkit/common/touchFeedback.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/tweens.h"

namespace romp::common {
namespace {

constexpr double kElasticMs = 1000;
constexpr double kQuickGrowMs = 160;

}  // namespace

TouchFeedback::TouchFeedback(TouchFeedbackParams p)
    : obj_(p.obj), animObj_(p.animObj ? p.animObj : p.obj), p_(std::move(p)) {
    // The handler lives on the object, so a strong reference left in the parameters would keep the
    // object alive in a circle.
    p_.obj = nullptr;
    p_.animObj = nullptr;
}

void TouchFeedback::touchFeedbackPress(const TouchEvent& event) {
    const auto obj = obj_.lock();
    const auto animObj = animObj_.lock();
    if ((p_.beganCondition && !p_.beganCondition()) || !isLive(obj)) return;
    if (!p_.pressReleaseTogether) touchFeedbackOn_ = true;
    if (!isLive(animObj)) return;

    if (!p_.pressReleaseTogether) obj->runtime().input().setFocus(*obj, event.id);
    grow(animObj);
    call(p_.addCustomPress);
}

void TouchFeedback::grow(const Ref<DisplayObject>& animObj) const {
    if (p_.instant) {
        animObj->xScale = animObj->yScale = p_.sc;
        return;
    }
    if (p_.transIndex == kNoSlot) {
        mOutWithName(*animObj,
                     "WARNING: In M.touchFeedbackPress object's transitions table is nil, or scTransIndex is nil");
    }
    ScaleParams press{.obj = animObj,
                      .sc = p_.sc,
                      .dur = p_.dur.value_or(kElasticMs),
                      .ease = p_.ease ? p_.ease : easing::outElastic,
                      .transIndex = p_.transIndex};
    if (p_.pressReleaseTogether) {
        // Copied before `press` gets its quick values and its `func`, so settling keeps the slower
        // default of 1000 ms and ends the chain.
        ScaleParams settle = press;
        settle.sc = p_.normalSc;
        press.dur = p_.dur.value_or(kQuickGrowMs);
        press.ease = p_.ease ? p_.ease : easing::outQuad;
        press.func = [settle] { scaleObj(settle); };
    }
    scaleObj(press);
}

void TouchFeedback::touchFeedbackRelease() {
    const auto obj = obj_.lock();
    const auto animObj = animObj_.lock();
    if (!isLive(obj) || !std::exchange(touchFeedbackOn_, false) || !isLive(animObj)) return;

    obj->runtime().input().releaseFocus(*obj);
    if (p_.instant) {
        animObj->xScale = animObj->yScale = p_.normalSc;
    } else {
        // With a slot, this takes the place of a press tween that is still growing.
        scaleObj({.obj = animObj,
                  .sc = p_.normalSc,
                  .dur = p_.durEnd.value_or(p_.dur.value_or(kElasticMs)),
                  .ease = p_.ease ? p_.ease : easing::outElastic,
                  .transIndex = p_.transIndex});
    }
    call(p_.addCustomRelease);
}

bool TouchFeedback::onTouch(const TouchEvent& event) {
    // Read before the callbacks run, as one that clears the object's `touch` field may destroy
    // this instance.
    const bool consumes = p_.disableTouchesBelow;
    if (event.isBegan()) {
        touchFeedbackPress(event);
    } else if (event.isOver()) {
        touchFeedbackRelease();
    }
    return consumes;
}

void addTouchFeedback(TouchFeedbackParams p) {
    // Taken first, because `p` is moved into the handler below.
    const ObjRef obj = p.obj;
    if (!isLive(obj)) return;
    if (!p.skipListener) obj->hasTL = true;
    obj->touch = [feedback = std::make_shared<TouchFeedback>(std::move(p))](const TouchEvent& event) {
        return feedback->onTouch(event);
    };
}

}  // namespace romp::common
