#pragma once

#include <array>

#include "shell/LevelPlace.h"

namespace romp::test {

/// The map's eight places as the levels describe them, for the tests that have no levels.
inline constexpr std::array<LevelPlace, 8> kMapPlaces{{
    {"a_fishing", 1, 0, {"bottle_hole", "bottle", {0, 0}, "map", {-250, -75}}},
    {"a_digging", 2, 5, {"gem1_hole", "gem_red", {0, 4}, "beach"}},
    {"a_seaRocks", 3, 9, {"gem2_hole", "gem_orange", {-3, -10}, "sea"}},
    {"a_natives", 4, 6, {"gem3-7_hole", "gem_yellow", {0, -2}, "forest"}},
    {"a_bridge", 5, 8, {"gem4_hole", "gem_green", {0, 2}, "bridge"}},
    {"a_cave", 6, 8, {"gem5_hole", "gem_cyan", {-1, 8}, "volcano"}},
    {"a_seaOctopus", 7, 9, {"gem6_hole", "gem_purple", {0, 0}, "octopus"}},
    {"a_treasure", 8, 0, {"gem3-7_hole", "gem_magenda", {0, -3}, "cave"}},
}};

}  // namespace romp::test
