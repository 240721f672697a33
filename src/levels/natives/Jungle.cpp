#include "levels/natives/Jungle.h"

#include "levels/natives/layout.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {

Jungle::Jungle(LevelContext& context)
    : level(context),
      runtime(context.runtime),
      screen(context.toolkit.screen),
      plantsSheet(runtime, "s_plants"),
      rocksSheet(runtime, "s_digging_rocks_sprite"),
      sounds(context),
      camera(context),
      actionLayer(camera.layer(Layer::Action)),
      backGroup(actionLayer.addGroup()),
      charGroup(actionLayer.addGroup()),
      frontGroup(actionLayer.addGroup()),
      crew(context.characters(), *charGroup, kStationX.front() + kGirlStartFromFirstStation) {}

}  // namespace romp::natives
