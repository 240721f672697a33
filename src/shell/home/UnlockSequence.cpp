/*
 * Lays four transparent areas over the scene and counts how many touches in a row fit a fixed
 * order. The start of a touch goes to `onTouched`, which keeps the progress in `matched_` and
 * calls `onUnlock` on the last match. After that the object ignores further touches.
 */
#include "shell/home/UnlockSequence.h"

#include <array>
#include <cmath>

#include "platform/display/Group.h"
#include "platform/display/Shapes.h"

namespace romp {
namespace {

using enum UnlockSequence::Pirate;

struct Area {
    UnlockSequence::Pirate pirate;
    Point centre;
    Size size;
};

constexpr Area kAreas[] = {{Captain, {390, 660}, {250, 400}},
                           {Dufus, {670, 700}, {290, 400}},
                           {Granny, {1280, 760}, {280, 400}},
                           {Girl, {1590, 530}, {250, 400}}};

constexpr std::array kUnlockSequence{Granny, Captain, Girl, Girl, Dufus, Granny};
constexpr double kPatienceMs = 3000;

}  // namespace

UnlockSequence::UnlockSequence(Group& parent, std::function<bool()> isListening, Callback onUnlock)
    : isListening_(std::move(isListening)), onUnlock_(std::move(onUnlock)) {
    for (const Area& area : kAreas) {
        const auto box = parent.add<Rectangle>(area.centre.x, area.centre.y, area.size.width, area.size.height);
        box->alpha = 0;
        box->isHitTestable = true;
        box->onTouch([this, pirate = area.pirate](const TouchEvent& event) {
            if (event.isBegan()) onTouched(pirate, event.time);
            return false;
        });
    }
}

void UnlockSequence::onTouched(Pirate pirate, double nowMs) {
    // The size check also keeps `matched_` a valid index for the lookup below.
    if (matched_ == kUnlockSequence.size() || !isListening_()) return;
    const bool isInTime = matched_ == 0 || std::round(nowMs - lastMatchMs_) < kPatienceMs;
    // A wrong or late touch sets the count to 0 and is not tried as a new first touch: after
    // Granny, Captain, Granny the count is 0, and Granny must be touched once more. A rounded gap
    // of 2999 ms is in time, 3000 is late.
    matched_ = isInTime && pirate == kUnlockSequence[matched_] ? matched_ + 1 : 0;
    lastMatchMs_ = nowMs;
    if (matched_ == kUnlockSequence.size()) call(onUnlock_);
}

}  // namespace romp
