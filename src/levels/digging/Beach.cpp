/*
 * Builds the shared stage in one go. Member order matters: the camera needs `length`, and the crew
 * and both groups need the camera's character layer. The crew is made between the two groups,
 * which puts it between them in depth as well.
 */
#include "levels/digging/Beach.h"

#include <utility>

#include "levels/digging/layout.h"
#include "levels/digging/stations/Station.h"
#include "toolkit/Toolkit.h"

namespace romp::digging {
namespace {

constexpr double kShortestBeach = 30000;
// A screen 400 wider than `fullW` gives a beach of 30400, one 1500 wider gives 31000, and a
// narrower one keeps 30000.
constexpr double kMostExtraBeach = 1000;

}  // namespace

Beach::Beach(LevelContext& context)
    : level(context),
      runtime(context.runtime),
      screen(context.toolkit.screen),
      length(kShortestBeach + std::clamp(screen.screenW - screen.fullW, 0.0, kMostExtraBeach)),
      props(runtime),
      sounds(context),
      camera(context, length),
      charLayer(camera.layer(Layer::Characters)),
      backGroup(charLayer.addGroup()),
      crew(context.characters(), charLayer, props),
      frontGroup(charLayer.addGroup()),
      spyglass(crew.captain.character, camera),
      stage{.level = context,
            .charLayer = charLayer,
            .backGroup = *backGroup,
            .frontGroup = *frontGroup,
            .leader = crew.captain,
            .dufus = crew.dufus,
            .groundY = kGroundY,
            .picture = [this](Group& parent, std::string_view frame,
                              Point at) { return props.picture(parent, frame, at); },
            .playSound = [this](std::string_view id) { sounds.playSound(std::string(id)); }} {}

bool Beach::leaveStation() {
    if (!activeStation) return true;
    if (activeStation->onTouchWalk() == WalkAnswer::Refused) return false;
    // The pointer is cleared before the call, so whatever `startHighlight` runs already finds no
    // active station.
    std::exchange(activeStation, nullptr)->startHighlight();
    return true;
}

}  // namespace romp::digging
