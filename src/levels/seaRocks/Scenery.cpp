/*
 * Fills the camera's slower layers with scenery once, when the level is built. Each row's length
 * is the course's end plus a random overshoot, scaled by its layer's share, so the course must
 * already know its end. Plants and fish are kept as members, while the rocks and fog are handed to
 * their layers and no reference to them stays here.
 */
#include "levels/seaRocks/Scenery.h"

#include <cmath>
#include <string>

#include "levelkits/sea/SeaBottom.h"
#include "levelkits/sea/scenery.h"
#include "platform/core/Random.h"

namespace romp::seaRocks {
namespace {

// The same shares of the course as the layers' parallax, so that each row ends about where the voyage does.
constexpr double kSeaBottomShare = 0.38;
constexpr double kFogShare = 0.29;
constexpr double kMidRocksShare = 0.42;
constexpr double kBackRocksShare = 0.22;
constexpr double kPlantSpacing = 1500;

std::vector<Ref<DisplayObject>> plantSeaBottom(SeaRocksContext& context, SeaCamera& camera, double courseEnd) {
    SeaContext& sea = context.sea;
    const double last = (courseEnd + sea.random.between(1000, 1500)) * kSeaBottomShare;
    // Rounds up, so a part of a spacing still gets a plant: a course end of 20000 with a draw of
    // 1000 gives 21000 * 0.38 = 7980, and 7980 / 1500 = 5.32 makes 6 plants.
    const int plants = static_cast<int>(std::ceil(last / kPlantSpacing));
    sea.log.note("Creating " + std::to_string(plants) + " plants.");
    const int end = static_cast<int>(last);
    return createSeaBottomObjects(sea, context.level.kit,
                                  {.insertTo = camera.layer(SeaLayer::SeaBottom),
                                   .sheet = context.mainSheet,
                                   .itemsNum = plants,
                                   .firstXRange = {0, 0},
                                   .lastXRange = SeaDistRanges::Range{end, end}});
}

}  // namespace

Scenery::Scenery(SeaRocksContext& context, SeaCamera& camera, double courseEnd)
    : plants_(plantSeaBottom(context, camera, courseEnd)),
      fish_(context.sea, {.insertTo = camera.layer(SeaLayer::SeaBottom), .sheet = context.mainSheet}) {
    SeaContext& sea = context.sea;
    Random& random = sea.random;
    // Each row draws its own overshoot from the shared random source, so reordering these calls
    // changes which row gets which number.
    createDecorativeRocks(sea, camera.layer(SeaLayer::MidRocks), context.rocksSheet,
                          {.lastPieceX = (courseEnd + random.between(800, 1500)) * kMidRocksShare});
    createDecorativeRocks(sea, camera.layer(SeaLayer::Back), context.rocksSheet,
                          {.lastPieceX = (courseEnd + random.between(800, 1500)) * kBackRocksShare,
                           .depth = RockDepth::Back,
                           .distRange = {1000, 2500}});
    createFog(sea, camera.layer(SeaLayer::Fog), context.mainSheet,
              (courseEnd + random.between(1000, 1500)) * kFogShare);
}

}  // namespace romp::seaRocks
