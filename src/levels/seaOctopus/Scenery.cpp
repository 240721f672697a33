/*
 * Fills the camera's layers with plants, fish, mountains, rocks and fog for the whole voyage when
 * it is constructed. Each layer scrolls at its own share of the ship's distance, so voyage lengths
 * are multiplied by that share before anything is placed. The shares have to match the parallax
 * set in OctopusCamera, or a row would end too early or too late.
 */
#include "levels/seaOctopus/Scenery.h"

#include <cmath>
#include <string>

#include "levelkits/sea/SeaBottom.h"
#include "levelkits/sea/scenery.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common/folders.h"

namespace romp::seaOctopus {
namespace {

// The same shares of the voyage as the layers' parallax, so that each row ends about where the voyage does.
constexpr double kSeaBottomShare = 0.38;
constexpr double kFogShare = 0.29;
constexpr double kMidRocksShare = 0.42;
constexpr double kMountainShare = 0.22;
constexpr double kPlantSpacing = 1500;
// Past the treasures the plants stand a little closer.
constexpr double kMorePlantSpacing = 1200;
constexpr int kLeastMountains = 6;

// The range comes in voyage distance, while the spacing applies within the slower layer: 0 to
// 30000 becomes 0 to 11400, and a spacing of 1500 gives 7.6, rounded up to 8 plants. Equal range
// ends pin the first and last positions.
std::vector<Ref<DisplayObject>> plantSeaBottom(OctopusContext& context, SeaCamera& camera, double from, double to,
                                               double spacing, std::optional<int> treasures) {
    SeaContext& sea = context.sea;
    const double first = from * kSeaBottomShare;
    const double last = to * kSeaBottomShare;
    const int plants = static_cast<int>(std::ceil((last - first) / spacing));
    sea.log.note("Creating " + std::to_string(plants) + " plants.");
    const int start = static_cast<int>(first);
    const int end = static_cast<int>(last);
    return createSeaBottomObjects(sea, context.level.kit,
                                  {.insertTo = camera.layer(SeaLayer::SeaBottom),
                                   .sheet = context.mainSheet,
                                   .itemsNum = plants,
                                   .firstXRange = {start, start},
                                   .lastXRange = SeaDistRanges::Range{end, end},
                                   .numTreasures = treasures});
}

/// The mountains reach from the top of the screen down to the sea line, piece after piece, every other one mirrored;
/// each is mostly of its own kind, now and then of the other.
Ref<Group> raiseMountains(OctopusContext& context, SeaCamera& camera, double length) {
    const Screen& screen = context.screen;
    Random& random = context.sea.random;
    const double neutral = camera.view().getNeutralAddX();
    const auto group =
        camera.layer(SeaLayer::Back).addGroup({screen.leftEdge - kMountainShare * neutral - 30, screen.topEdge});
    const double height = context.sea.seaBottomY - screen.topEdge;
    // Pieces are enlarged when the space is taller than they are, but never shrunk. The scale
    // widens them as well, so the width below is divided by it: at 1.5, a stretch of 3000 needs
    // only 2000 in the group's own units.
    const double scale = height > Scenery::kMountainH ? height / Scenery::kMountainH : 1;
    group->xScale = group->yScale = scale;
    const double width = (length * kMountainShare + 2 * screen.screenW) / scale;
    const int pieces = std::max(kLeastMountains, static_cast<int>(std::ceil(width / Scenery::kMountainW)));
    for (int n = 1; n <= pieces; ++n) {
        const bool usual = random.between(1, 4) != 1;
        // Even pieces are usually variant 1 and odd ones variant 2; a draw of 1 swaps them, so
        // piece 2 then gets variant 2.
        const int variant = (n % 2 == 0) == usual ? 1 : 2;
        const std::string file = common::levelsDir + "seaOctopus/back_mountains_var" + std::to_string(variant) + ".jpg";
        const auto piece = group->add<Image>(file, Scenery::kMountainW, Scenery::kMountainH);
        piece->setAnchor(0.5, 0);
        // With the anchor at the middle, piece 1 spans 0 to one width, and mirroring flips a piece
        // without shifting it.
        piece->x = (n - 0.5) * Scenery::kMountainW;
        if (n % 2 == 0) piece->xScale = -1;
    }
    context.sea.log.note("Creating " + std::to_string(pieces) + " mountains.");
    return group;
}

}  // namespace

// The second planting starts one spacing past the first and covers the extra distance of the
// longest voyage, with 0 treasures. Without octopuses its range is 1500 backwards, -570 in the
// layer, which rounds up to no plants.
Scenery::Scenery(OctopusContext& context, SeaCamera& camera, double courseEnd, int octopuses)
    : plants_(
          plantSeaBottom(context, camera, 0, courseEnd + octopuses * kScrollPerOctopus, kPlantSpacing, std::nullopt)),
      morePlants_(plantSeaBottom(context, camera, courseEnd + octopuses * kScrollPerOctopus + kPlantSpacing,
                                 courseEnd + octopuses * kLongestScrollPerOctopus, kMorePlantSpacing, 0)),
      fish_(context.sea, {.insertTo = camera.layer(SeaLayer::SeaBottom), .sheet = context.mainSheet}),
      mountains_(raiseMountains(context, camera, courseEnd + octopuses * kLongestScrollPerOctopus)) {
    SeaContext& sea = context.sea;
    const double voyageLength = courseEnd + octopuses * kLongestScrollPerOctopus;
    // For a voyage of 30000 the rocks end at 12600 and the fog at 8700.
    createDecorativeRocks(sea, camera.layer(SeaLayer::MidRocks), context.rocksSheet,
                          {.lastPieceX = voyageLength * kMidRocksShare, .distRange = {600, 3000}});
    createFog(sea, camera.layer(SeaLayer::Fog), context.mainSheet, voyageLength * kFogShare);
}

}  // namespace romp::seaOctopus
