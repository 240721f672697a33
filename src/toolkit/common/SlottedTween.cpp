/*
 * Runs tweens so that each can be found and cancelled through a numbered slot. A caller first
 * checks the object with `canRun` or `hasObject`, since the later steps use `obj` unchecked, then
 * works out a time and calls `run`. Both `run` and `hold` end in `store`, which picks the object
 * whose slots are used.
 */
#include "toolkit/common/SlottedTween.h"

#include <utility>

#include "platform/Runtime.h"
#include "toolkit/common/mOut.h"
#include "toolkit/common/maths.h"

namespace romp::common {

bool SlottedTween::canRun() const {
    if (!obj) {
        reportMissingObject(std::string(caller) + ": object is nil");
    } else if (obj->isRemoved()) {
        mOutWithName(*obj, std::string(caller) + ": called on removed object!");
    }
    return isLive(obj);
}

bool SlottedTween::hasObject() const {
    if (!obj) reportMissingObject(std::string(caller) + ": object is nil");
    return static_cast<bool>(obj);
}

double SlottedTween::duration(std::optional<double> dur, std::optional<double> spd, double distance,
                              std::optional<double> fallback) const {
    // Only presence counts, so a given 0 is returned as 0; `run` later raises it to 1.
    if (dur) return *dur;
    if (spd) return setDuration(0, 0, distance, 0, *spd);
    if (!fallback) mOut(obj->runtime(), "In setDuration some values are missing. Duration will be 0.");
    return fallback.value_or(0);
}

void SlottedTween::run(TweenTo to) const {
    if (to.time <= 0) to.time = 1;
    if (!outlivedCaller.empty()) {
        // The name is copied and the runtime captured directly, so the line can be logged without
        // touching the removed object.
        to.onOutlived = [&runtime = obj->runtime(), name = obj->myName,
                         line = "onComplete of " + std::string(outlivedCaller) + ": called on removed object!"] {
            if (name.empty()) return mOut(runtime, line);
            mOut(runtime, line, name);
        };
    }
    // Nothing starts on an object that has already gone.
    const Callback startNow = to.delay > 0 || obj->isRemoved() ? nullptr : std::exchange(to.onStart, nullptr);
    // `onStart` was taken out of `to` before the move, and is called only after storing, so it
    // finds the new tween already in its slot.
    store(obj->runtime().tweens().to(*obj, std::move(to)));
    if (transIndex == kNoSlot) {
        mOutWithName(*obj, std::string(caller) + ": transIndex is nil. Transition will not be stored!");
    }
    if (startNow) startNow();
}

Ref<Tween::State> SlottedTween::hold() const {
    // No tween is started; the slot and the caller share this bare state.
    auto state = std::make_shared<Tween::State>();
    store(Tween(state));
    return state;
}

void SlottedTween::store(const Tween& tween) const {
    if (DisplayObject* storing = objToStoreTrans(obj, parentLvl)) storing->transitions.put(transIndex, tween);
}

}  // namespace romp::common
