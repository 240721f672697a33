#pragma once

#include <optional>
#include <vector>

#include "platform/display/Group.h"

namespace romp {

class Sheet;
struct SeaContext;

struct FishSwarmParams {
    Group& insertTo;
    const Sheet& sheet;
    int totalFish = 10;
    /// Fewest and most fish on screen at once; the most is the whole pool when absent.
    int minMoveFish = 6;
    std::optional<int> maxMoveFish;
};

/// A shoal that swims both ways through the water below the sea line. Its fish are made once and only shown and hidden:
/// those that leave the screen go back to the pool, and new ones come in at the edges.
class FishSwarm {
public:
    FishSwarm(SeaContext& sea, FishSwarmParams params);

    /// One frame of swimming; every 100th frame also lets fish go and come.
    void step(int frameCount, bool cameraMoving);
    /// Sends every fish back to the pool, so that the next step spreads fish across the screen anew.
    void reset();

    int swimming() const { return static_cast<int>(active_.size()); }

private:
    struct Fish {
        Ref<Group> group;
        Ref<DisplayObject> body;
        Ref<DisplayObject> tail;
        /// 1 swims right.
        int sign;
        double tailScale;
        int tailScaleSpeed;
        int bodyRotSpeed;
        int speed = 0;
    };

    void leave(size_t active);
    void enter(Fish& fish, bool cameraMoving);
    double screenX(const Fish& fish) const { return fish.group->x + insertTo_.x; }

    SeaContext& sea_;
    Group& insertTo_;
    int minMoveFish_;
    int maxMoveFish_;
    std::vector<Fish> fish_;
    std::vector<size_t> pool_;
    std::vector<size_t> active_;
    int target_;
    bool firstFill_ = true;
};

}  // namespace romp
