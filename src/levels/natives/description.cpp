/*
 * Gives the level's constant description: its place and board, the sounds, ground and aim line for
 * its cast, and its single item.
 */
#include "levels/natives/description.h"

namespace romp::natives {

namespace {

constexpr std::string_view kItems[] = {"stonegem"};

}  // namespace

// The 6 finds are as many as the pouches placed in Scenery's clusters.
const LevelDescription kDescription{
    .place = {.id = "a_natives",
              .number = 4,
              .finds = 6,
              .board = {.holder = "gem3-7_hole", .prize = "gem_yellow", .prizeOffset = {0, -2}, .title = "forest"}},
    .cast = {.sounds = CastSounds::Jungle, .ground = GroundType::Sand, .aimLine = {.color = Color::grey(0.8)}},
    .items = kItems,
};

}  // namespace romp::natives
