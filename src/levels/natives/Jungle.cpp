/*
 * Puts together the stage that the rest of the level shares, all of it in one initializer list.
 * The camera yields the action layer, the layer yields three groups, and the crew goes into the
 * middle one, so that scenery can lie behind or in front of it. `stage` then lends these parts out
 * by reference.
 */
#include "levels/natives/Jungle.h"

#include "graphics/CommonGraphics.h"
#include "levels/natives/layout.h"
#include "toolkit/Toolkit.h"

namespace romp::natives {

// Members are built in the order the class declares them, so `level` must stay ahead of the crew,
// whose arguments already call `isTestBuild`, and `camera` ahead of `actionLayer`.
Jungle::Jungle(LevelContext& context)
    : level(context),
      runtime(context.runtime),
      screen(context.toolkit.screen),
      plantsSheet(runtime, "s_plants"),
      nativesSheet(runtime, "s_natives"),
      sounds(context),
      camera(context),
      actionLayer(camera.layer(Layer::Action)),
      backGroup(actionLayer.addGroup()),
      charGroup(actionLayer.addGroup()),
      frontGroup(actionLayer.addGroup()),
      crew(context.characters(), *charGroup,
           isTestBuild() ? kStationX.back() + kGirlStartFromStatue : kStationX.front() + kGirlStartFromFirstStation,
           [this](Group& parent) { return sandShadow(parent); }),
      curtain(common::createHideCurtain(context.levelGr)),
      stage{.level = context,
            .charLayer = *charGroup,
            .backGroup = *backGroup,
            .frontGroup = *frontGroup,
            .leader = crew.girl,
            .dufus = crew.dufus,
            .groundY = kDufusY,
            .picture = [this](Group& parent, std::string_view frame,
                              Point at) { return level.graphics.getCommonGraphic(parent, frame, at); },
            .playSound = [this](std::string_view id) { sounds.playSound(id); }} {
    curtain->myName = "curtain";
}

bool Jungle::isTestBuild() const {
    return level.toolkit.settings.getTestMode();
}

Ref<DisplayObject> Jungle::sandShadow(Group& parent, Point scale) const {
    constexpr double kSandShadowScale = 1.6;
    const auto shadow = level.graphics.createShadowGraphic(parent, {.alpha = 1});
    // A `scale` of {1.5, 1} comes out as 2.4 by 1.6.
    shadow->scale(kSandShadowScale * scale.x, kSandShadowScale * scale.y);
    return shadow;
}

}  // namespace romp::natives
