#pragma once

#include <optional>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"
#include "platform/time/Clock.h"
#include "platform/time/Tween.h"
#include "platform/time/easing.h"

namespace romp {

class DisplayObject;
class Log;

/// End values and timing of a tween. An absent property is left alone.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// Red, green and blue of the fill; its alpha stays.
    std::optional<Color> fill;
    double time = 500;
    double delay = 0;
    Easing ease = easing::linear;
    /// Runs when the delay has passed, before the start values are sampled.
    Callback onStart;
    /// For any other property: gets the eased share of the way each tick, and exactly 1 at the end.
    std::function<void(double)> onUpdate;
    Callback onComplete;
    /// Whether anyone waits for `onComplete`. Not so for the next step of a loop with no end of its own, which the
    /// removal of its object is meant to end.
    bool isAwaited = true;
    /// In place of `onComplete` for a target removed before the end, or already removed when the tween is asked for:
    /// runs when the time runs out all the same, unless the tween is cancelled first. The rest of the tween is let go
    /// of at the removal.
    Callback onOutlived;
};

/// Runs property tweens on the game clock. A tween ends silently when its target is removed, but for its `onOutlived`.
/// One that changes nothing
/// still takes its time, and none moves in the tick in which it was started. It counts from the clock's `startMs`, and
/// its callbacks run at the moments they stand for: `onStart` where the delay ended, the last `onUpdate` and
/// `onComplete` where the time ran out.
class Tweens {
public:
    explicit Tweens(Clock& clock);
    ~Tweens();

    /// From now on, a tween whose `onComplete` can no longer come, since its target was removed before its end or
    /// before it began, logs an error line there: whoever waits for that completion would wait for ever. None when
    /// null, as at first.
    void reportLostCompletionsTo(Log* log) { lostCompletions_ = log; }
    /// The objects removed so far go with a whole scene, and whoever waited for their tweens goes with it.
    void forgiveRemovedTargets();

    Tween to(DisplayObject& target, TweenTo params);

    void update();
    int count() const;

private:
    struct Running;
    void advance(Running& tween);
    /// Lets go of all but `onOutlived`, into `released`.
    static void outlive(Running& tween, std::vector<TweenTo>& released);

    void reportLostCompletion(const DisplayObject& target) const;

    Clock& clock_;
    Log* lostCompletions_ = nullptr;
    std::vector<std::shared_ptr<Running>> running_;
};

}  // namespace romp
