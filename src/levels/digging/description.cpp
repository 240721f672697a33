/*
 * Fixed data alone, with the level's place, board, cast settings and item names.
 */
#include "levels/digging/description.h"

namespace romp::digging {

namespace {

constexpr std::string_view kItems[] = {"key", "handle", "sword", "slingshot", "coco1", "cocos2", "cocos3"};

}  // namespace

// A const has internal linkage by default; the extern in the included header makes this one
// visible to the rest of the program.
const LevelDescription kDescription{
    .place = {.id = "a_digging",
              .number = 2,
              .finds = 5,
              .board = {.holder = "gem1_hole", .prize = "gem_red", .prizeOffset = {0, 4}, .title = "beach"}},
    // Dark against the beach's sky.
    .cast = {.sounds = CastSounds::Beach,
             .ground = GroundType::Sand,
             .aimLine = {.color = Color::grey(0), .normalAlpha = 0.3},
             .wonderEndsWithShrug = true},
    .items = kItems,
};

}  // namespace romp::digging
