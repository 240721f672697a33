#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"

namespace romp {

class Group;
class Sheet;

/// The flag on the map that shows where the crew is. Places are those of the pole's foot.
class MapFlag {
public:
    /// One frame of a walk.
    struct Step {
        Point place;
        Callback onReached;
    };

    MapFlag(Group& parent, const Sheet& mapSheet, Point place);
    MapFlag(const MapFlag&) = delete;
    MapFlag& operator=(const MapFlag&) = delete;

    /// Takes one step a frame.
    void walk(std::vector<Step> route);
    bool isWalking() const { return nextStep_ < route_.size(); }
    /// Takes all the remaining steps at once.
    void finishWalk();
    /// In an arc.
    void flyTo(Point place, Callback onLanded);

private:
    void step();

    Ref<Group> group_;
    std::vector<Step> route_;
    std::size_t nextStep_ = 0;
    Subscription frames_;
};

}  // namespace romp
