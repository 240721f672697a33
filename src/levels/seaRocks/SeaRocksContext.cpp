#include "levels/seaRocks/SeaRocksContext.h"

#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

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

// The sea kit's impulses, forces, buoyancy and joints, and the structure's, are measured in this world, whose metre is
// far shorter than the one the game scene sets up for the walking levels.
constexpr Point kSeaGravity{0, 10};
constexpr double kSeaUnitsPerMetre = 30;

SoundsInit levelSounds() {
    return {
        {.id = "back_song", .fileName = "sea_song.mp3", .noEcho = true, .isStream = true},
        {.id = "barrel_explosion", .fileName = "barrel_explosion.mp3", .noEcho = true},
    };
}

}  // namespace

double seaBottomY(const Screen& screen) {
    return screen.halfH + 260;
}

SeaRocksContext::SeaRocksContext(LevelContext& level)
    : level(level),
      screen(level.toolkit.screen),
      mainSheet(level.runtime, "s_sea_shipAndMore_sprite"),
      rocksSheet(level.runtime, "s_sea_rocks_sprite"),
      crewSheet(level.runtime, "s_sea_chars_sprite"),
      soundsTable(level.toolkit.sounds, common::levelsDir + "seaRocks/mySounds/", levelSounds()),
      shipSounds(level.toolkit, false),
      sea(level.toolkit, level.graphics, shipSounds.soundsTable(), SeaLevel::Rocks, seaBottomY(level.toolkit.screen),
          kFilters) {
    level.runtime.physics().setGravity(kSeaGravity);
    level.runtime.physics().setScale(kSeaUnitsPerMetre);
}

}  // namespace romp::seaRocks
