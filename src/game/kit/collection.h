#pragma once

#include <optional>
#include <string>

#include "game/Level.h"
#include "platform/display/Geometry.h"

namespace romp {

class Group;

struct CollectParams {
    Ref<DisplayObject> obj;
    CollectType type = CollectType::Inventory;
    /// The group that a gem flies in, if not the level's own.
    Ref<Group> levelGr;
    /// For an inventory item: what it becomes in the slot, and the angle at which it arrives.
    std::string invName;
    std::optional<double> invRot;
    /// The stop on the way, in screen coordinates; the screen's centre when absent.
    std::optional<double> centerX;
    std::optional<double> centerY;
    double centerDur = 500;
    /// 2 for gems and 1.5 for the rest when absent.
    std::optional<double> scRatioAtCenter;
    /// 1.4 times `centerDur` when absent, and at most 3 times.
    std::optional<double> rotDur;
    double rotOffset = 0;
    /// Treasures always skip the stop.
    bool skipCenter = false;
    /// Runs when the object has faded out, unless it was removed before.
    Callback onComplete;
};

/// Flies an object to `target` in its parent (nowhere when absent) with a spin, a burst of stars and a fade. The whole
/// flight lives on the object's tween slots 1 to 6.
void startCollectionFlight(CollectParams params, std::optional<Point> target, Callback playSound);

}  // namespace romp
