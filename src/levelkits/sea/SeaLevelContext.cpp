#include "levelkits/sea/SeaLevelContext.h"

#include <string>

#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"

namespace romp {
namespace {

// The sea kit's impulses, forces, buoyancy and joints, and those of what each sea level adds, are measured in this
// world: lighter gravity, and a metre far shorter than the one the game scene sets up for the walking levels.
constexpr Point kSeaGravity{0, 10};
constexpr double kSeaUnitsPerMetre = 30;

}  // namespace

double seaBottomY(const Screen& screen) {
    return screen.halfH + 260;
}

SeaLevelContext::SeaLevelContext(LevelContext& level, const SeaLevelSetup& setup)
    : level(level),
      screen(level.toolkit.screen),
      mainSheet(level.runtime, "s_sea_shipAndMore_sprite"),
      rocksSheet(level.runtime, std::string(setup.rocksSheet)),
      crewSheet(level.runtime, "s_sea_chars_sprite"),
      soundsTable(level.toolkit.sounds, common::levelsDir + std::string(setup.folder) + "/mySounds/", setup.sounds),
      // The octopus sea's crew throws things at its foe.
      shipSounds(level.toolkit, setup.level == SeaLevel::Octopus),
      sea(level.toolkit, level.graphics, shipSounds.soundsTable(), setup.level, seaBottomY(level.toolkit.screen),
          setup.filters) {
    level.runtime.physics().setGravity(kSeaGravity);
    level.runtime.physics().setScale(kSeaUnitsPerMetre);
}

}  // namespace romp
