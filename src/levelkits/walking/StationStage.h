#pragma once

#include <functional>
#include <string_view>

#include "levelkits/walking/Walker.h"

namespace romp {

struct LevelContext;

/// What a walked level lends to the things its stations share: the dig site, its chest and an item held out. The
/// level owns it, and it outlives them all.
struct StationStage {
    LevelContext& level;
    /// Holds `backGroup`, the crew and `frontGroup`, all in the same coordinates.
    Group& charLayer;
    Group& backGroup;
    Group& frontGroup;
    /// The one whom the player leads (the captain or the girl), and the dufus who follows.
    Walker& leader;
    Walker& dufus;
    /// Where the dufus walks.
    double groundY = 0;
    /// A picture of the level's sheets, centred on `at` and put in front in `parent`.
    std::function<Ref<DisplayObject>(Group& parent, std::string_view frame, Point at)> picture;
    std::function<void(std::string_view id)> playSound;

    /// With its bottom edge on `at`.
    Ref<DisplayObject> standing(Group& parent, std::string_view frame, Point at = {}) const {
        auto image = picture(parent, frame, at);
        image->anchorY = 1;
        return image;
    }
};

}  // namespace romp
