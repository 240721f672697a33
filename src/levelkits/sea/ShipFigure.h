#pragma once

#include <optional>
#include <vector>

#include "levelkits/sea/ShipCrew.h"
#include "platform/display/Owned.h"

namespace romp {

/// The ship's pictures: the hull, sails, ropes and waving flag, the swinging anchor and the crew on deck, all in one
/// group whose origin the water will carry. Each part remembers where it belongs, so that a wrecked ship can be put
/// together again.
class ShipFigure {
public:
    struct Part {
        Ref<DisplayObject> picture;
        Point init;
        double initRot = 0;
        bool isCrew = false;
    };

    ShipFigure(SeaContext& sea, Group& insertTo, const Sheet& mainSheet, const Sheet& crewSheet, Point position);

    Group& group() const { return *group_; }
    ShipCrew& crew() { return *crew_; }
    ShipProgress progress;
    /// Every part that breaks off in a crash, the crew among them.
    const std::vector<Part>& parts() const { return parts_; }

private:
    Owned<Group> group_;
    std::vector<Part> parts_;
    std::optional<ShipCrew> crew_;
};

}  // namespace romp
