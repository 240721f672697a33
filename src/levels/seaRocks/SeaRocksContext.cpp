#include "levels/seaRocks/SeaRocksContext.h"

namespace romp::seaRocks {
namespace {

// Who meets whom: the ship meets everything; sensors and walls only the ship; rocks the ship and flying bombs; waiting
// bombs only the ship; flying bombs rocks and wreck pieces; the wave circles no body at all.
constexpr SeaFilters kFilters{
    .ship = {2, 65535},
    .withShip = {4, 2},
    .rocks = {8, 34},
    .bombsWithShip = {16, 2},
    .bombsWithRocks = {32, 72},
    .withWater = {512, 0},
};

SoundsInit levelSounds() {
    return {
        {.id = "back_song", .fileName = "sea_song.mp3", .noEcho = true, .isStream = true},
        {.id = "barrel_explosion", .fileName = "barrel_explosion.mp3", .noEcho = true},
    };
}

}  // namespace

SeaRocksContext::SeaRocksContext(LevelContext& level)
    : SeaLevelContext(level, {.level = SeaLevel::Rocks,
                              .rocksSheet = "s_sea_rocks_sprite",
                              .folder = "seaRocks",
                              .sounds = levelSounds(),
                              .filters = kFilters}) {}

}  // namespace romp::seaRocks
