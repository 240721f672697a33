#pragma once

#include <optional>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/time/Tween.h"
#include "platform/time/easing.h"
#include "toolkit/AnyRef.h"

namespace romp {

struct FrameTweenParams {
    using Listener = std::function<void(DisplayObject&)>;

    struct Fraction {
        double fraction = 0;  ///< Of `time`; above 1 it never comes.
        Listener listener;
    };

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;  ///< Of a rectangle, picture or container.
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
    bool delta = false;  ///< The values are amounts to add, not ends.
    Easing transition = easing::linear;
    double time = 500;
    double delay = 0;
    Listener onStart;
    std::optional<Fraction> onFrac;
    Listener onComplete;
};

/// A running tween of ImprovedTrans. `Tween(frameTween)` is a handle that a slot can hold and cancel.
class FrameTween : public Tween::State {
public:
    FrameTween(const ObjRef& obj, FrameTweenParams params);

    double timeScale = 1;
    bool isActive = true;  ///< False while it is paused.

private:
    friend class ImprovedTrans;

    struct Track {
        double* value;
        double start;
        double end;
    };

    void step(Runtime& runtime);
    void apply(DisplayObject& obj, double elapsedMs);

    std::weak_ptr<DisplayObject> obj_;
    FrameTweenParams params_;
    std::vector<Track> tracks_;
    double prevTimeMs_;
    double timePassedMs_ = 0;
};

/// Tweens that can be paused, sped up and run by relative amounts, advanced on the per-frame event. They take their
/// start values at once, even with a delay, and end with this object.
class ImprovedTrans {
public:
    explicit ImprovedTrans(Runtime& runtime);
    ImprovedTrans(const ImprovedTrans&) = delete;
    ImprovedTrans& operator=(const ImprovedTrans&) = delete;
    ~ImprovedTrans();

    Ref<FrameTween> to(const ObjRef& obj, FrameTweenParams params);
    /// Shows the given state at once, and tweens back to the present one.
    Ref<FrameTween> from(const ObjRef& obj, FrameTweenParams params);

    static void cancel(FrameTween& tween) { tween.isOver = true; }
    static void pause(FrameTween& tween) { tween.isActive = false; }
    static void resume(FrameTween& tween) { tween.isActive = true; }
    void cancelAll() { forEach(cancel); }
    void pauseAll() { forEach(pause); }
    void resumeAll() { forEach(resume); }

private:
    void forEach(void (*action)(FrameTween&));
    void update();

    Runtime& runtime_;
    std::vector<Ref<FrameTween>> running_;
    Subscription enterFrame_;
};

}  // namespace romp
