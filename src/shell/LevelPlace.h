#pragma once

#include <string_view>

#include "platform/display/Geometry.h"

namespace romp {

/// A level's board on the loading screen, in frames of the loading sheet but for the title.
struct LoadingBoardLook {
    std::string_view holder;
    /// Shown in the holder once the level is won.
    std::string_view prize;
    Point prizeOffset;
    /// The title's frame in each language's title sheet.
    std::string_view title;
    /// Where the holder sits on the board.
    Point socket{-250, -100};
};

/// What the map, the loading screen and saved progress know of a level. It is part of the level's description, and
/// `App` hands them all to `GameData`.
struct LevelPlace {
    /// As saved and logged, and the stem of the loading screen's backdrop: "a_fishing".
    std::string_view id;
    /// In play order, from 1.
    int number = 0;
    /// The treasures hidden in the level.
    int finds = 0;
    LoadingBoardLook board;
};

}  // namespace romp
