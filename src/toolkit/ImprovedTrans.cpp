/*
 * Animates numeric properties of display objects by writing to them on the per-frame event. Both
 * to and from put a FrameTween in running_; update steps each one, and step adds up its time and
 * lets apply write the values and call the listeners. Cancelling, losing the object and completing
 * all just set isOver, and the next update drops the tween.
 */
#include "toolkit/ImprovedTrans.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"

namespace romp {
namespace {

/// Forgives the rounding in sums of frame times.
constexpr double kSlackMs = 1e-6;

Size* sizeOf(DisplayObject& obj) {
    if (auto* rectangle = dynamic_cast<Rectangle*>(&obj)) return &rectangle->size;
    if (auto* image = dynamic_cast<Image*>(&obj)) return &image->size;
    if (auto* container = dynamic_cast<Container*>(&obj)) return &container->size;
    return nullptr;
}

/// Calls `visit(the object's value, the given number)` for each property that is given.
template <class Visit>
void forEachGiven(DisplayObject& obj, FrameTweenParams& p, Visit visit) {
    Size* size = sizeOf(obj);
    const std::pair<double*, std::optional<double>*> properties[] = {
        {&obj.x, &p.x},
        {&obj.y, &p.y},
        {size ? &size->width : nullptr, &p.width},
        {size ? &size->height : nullptr, &p.height},
        {&obj.xScale, &p.xScale},
        {&obj.yScale, &p.yScale},
        {&obj.alpha, &p.alpha},
        {&obj.rotation, &p.rotation},
        {&obj.maskX, &p.maskX},
        {&obj.maskY, &p.maskY},
        {&obj.maskScaleX, &p.maskScaleX},
        {&obj.maskScaleY, &p.maskScaleY},
        {&obj.maskRotation, &p.maskRotation},
    };
    for (const auto& [value, given] : properties) {
        // The value is null for the width or height of an object without a size, and such a
        // request is ignored.
        if (value && *given) visit(*value, **given);
    }
}

}  // namespace

// The object must not be null. It is held weakly, so a tween does not keep it alive, and the
// tracks point into it, so they may be used only while it is locked.
FrameTween::FrameTween(const ObjRef& obj, FrameTweenParams params)
    : obj_(obj), params_(std::move(params)), prevTimeMs_(obj->runtime().nowMs()) {
    forEachGiven(*obj, params_, [this](double& value, double given) {
        // With x at 100 and 20 given, the end is 120 for a delta and 20 otherwise.
        tracks_.push_back({&value, value, params_.delta ? value + given : given});
    });
}

void FrameTween::step(Runtime& runtime) {
    // Taken before the pause check, so that paused time is used up and the tween does not jump
    // when it resumes.
    const double frameMs = runtime.nowMs() - std::exchange(prevTimeMs_, runtime.nowMs());
    if (!isActive || isOver) return;
    timePassedMs_ += frameMs * timeScale;

    const auto obj = obj_.lock();
    if (!isLive(obj)) {
        runtime.log().report("Transition Warning: Object Missing. Cancelling transition.");
        isOver = true;
    } else if (timePassedMs_ - params_.delay > kSlackMs) {
        // Emptied before the call, so it runs once. The listener may cancel the tween, hence the
        // second look at isOver.
        call(std::exchange(params_.onStart, nullptr), *obj);
        if (!isOver) apply(*obj, timePassedMs_ - params_.delay);
    }
}

void FrameTween::apply(DisplayObject& obj, double elapsedMs) {
    // A time of 0 is done on the first call, which also avoids dividing by it.
    const bool isDone = elapsedMs + kSlackMs >= params_.time;
    const double share = isDone ? 1 : elapsedMs / params_.time;
    const auto reportFraction = [&] {
        if (params_.onFrac && share >= params_.onFrac->fraction) call(std::exchange(params_.onFrac, {})->listener, obj);
    };

    // Before the last frame the listener still sees the previous frame's values; on the last it
    // sees the end values.
    if (!isDone) reportFraction();
    for (const auto& [value, start, end] : tracks_) {
        *value = isDone ? end : start + (end - start) * params_.transition(share);
    }
    if (!isDone) return;
    reportFraction();
    // A fraction listener that cancels on the last frame thereby prevents onComplete.
    if (!std::exchange(isOver, true)) call(params_.onComplete, obj);
}

ImprovedTrans::ImprovedTrans(Runtime& runtime)
    : runtime_(runtime), enterFrame_(runtime.enterFrame.connect([this] { update(); })) {}

// Tweens may outlive this object in handles or in the copy that update walks; the mark stops them
// there.
ImprovedTrans::~ImprovedTrans() {
    cancelAll();
}

Ref<FrameTween> ImprovedTrans::to(const ObjRef& obj, FrameTweenParams params) {
    return running_.emplace_back(std::make_shared<FrameTween>(obj, std::move(params)));
}

Ref<FrameTween> ImprovedTrans::from(const ObjRef& obj, FrameTweenParams params) {
    forEachGiven(*obj, params, [&](double& value, double& given) {
        // With alpha at 1 and 0 given, the object turns 0 at once and the tween's end becomes 1. A
        // delta is added now and its negative is tweened.
        if (!params.delta) return std::swap(value, given);
        value += given;
        given = -given;
    });
    return to(obj, std::move(params));
}

void ImprovedTrans::forEach(void (*action)(FrameTween&)) {
    for (const auto& tween : running_) {
        action(*tween);
    }
}

void ImprovedTrans::update() {
    std::erase_if(running_, [](const auto& tween) { return tween->isOver; });
    // Copies, since a callback may start tweens or destroy this object.
    Runtime& runtime = runtime_;
    for (const auto& tween : std::vector(running_)) {
        tween->step(runtime);
    }
}

}  // namespace romp
