#pragma once

#include <optional>
#include <string_view>

#include "platform/time/Tweens.h"
#include "toolkit/common/slots.h"

namespace romp::common {

/// The steps that the one-shot tweens and the loops' legs share. For their use only.
struct SlottedTween {
    std::string_view caller;  ///< Begins the log lines.
    ObjRef obj;
    int transIndex = kNoSlot;
    int parentLvl = 0;
    /// Names the tween in the line for an object removed before its end; none is logged when empty.
    std::string_view outlivedCaller = caller;

    template <class Params>
    static SlottedTween of(std::string_view caller, const Params& p) {
        return {caller, p.obj, p.transIndex, p.parentLvl};
    }

    /// False, with a log line, for a missing or removed object.
    bool canRun() const;
    /// False, with a log line, for a missing object. On one already removed the tween takes its time without moving
    /// anything, and its end is logged.
    bool hasObject() const;
    /// `dur`, else the time that `distance` takes at `spd`, else `fallback`, else 0 with a log line.
    double duration(std::optional<double> dur, std::optional<double> spd, double distance,
                    std::optional<double> fallback) const;
    /// Starts the tween in the slot. Without a delay its `onStart` is called before this returns. If the object is
    /// removed before the end, which cancels the tweens in its own slots but not the others, the end is logged.
    void run(TweenTo to) const;

    /// Marks the slot as taken for as long as the answer lives; cancelling the slot sets its `isOver`.
    Ref<Tween::State> hold() const;

private:
    void store(const Tween& tween) const;
};

}  // namespace romp::common
