/*
 * Ticks a sky built on a headless machine for 15,000 frames at three screen sizes and compares
 * each cloud's box with its box one frame earlier. SkyStage supplies what createSky needs, and
 * cloudsIn gathers the clouds from the resulting tree once, before the first tick. The same
 * pointers are then followed to the end, so a cloud has to come round as the same object, moved
 * and not replaced.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/SeaContext.h"
#include "levelkits/sea/ShipSounds.h"
#include "levels/seaRocks/Sky.h"
#include "platform/display/render/Bitmap.h"
#include "platform/headless/Headless.h"
#include "playtest/driver/Player.h"
#include "sheets/Sheet.h"
#include "toolkit/Toolkit.h"

namespace romp::seaRocks {
namespace {

/// The sky alone, over the sea of a screen of that size.
struct SkyStage {
    explicit SkyStage(PixelSize screen)
        : machine({.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}}) {}

    // Members are initialised in this order, each from those above it, and destroyed in reverse:
    // the sky goes first and the machine last.
    Headless machine;
    Runtime& runtime = machine.runtime();
    Player player{runtime};
    Toolkit toolkit{runtime, {}};
    CommonGraphics graphics{toolkit};
    ShipSounds shipSounds{toolkit, false};
    SeaContext sea{toolkit, graphics, shipSounds.soundsTable(), SeaLevel::Rocks, toolkit.screen.halfH + 260, {}};
    Sheet mainSheet{runtime, "s_sea_shipAndMore_sprite"};
    Sheet rocksSheet{runtime, "s_sea_rocks_sprite"};
    Ref<Group> sky = createSky(sea, runtime.stage(), mainSheet, rocksSheet);
};

// Walks the tree depth first and matches on the start of the picture's name, so clouds in nested
// groups are found too. The pointers own nothing.
std::vector<const DisplayObject*> cloudsIn(const DisplayObject& object) {
    std::vector<const DisplayObject*> found;
    if (object.pictureName().starts_with("cloud")) found.push_back(&object);
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (const auto& child : group->children())
            std::ranges::copy(cloudsIn(*child), std::back_inserter(found));
    }
    return found;
}

TEST(SeaRocksSky, CloudsDriftLeftAboveTheWaterAndComeRoundAgainFromOutOfSight) {
    for (const PixelSize screen : {PixelSize{1024, 768}, PixelSize{2520, 1080}, PixelSize{1280, 1024}}) {
        SCOPED_TRACE(screen.width);
        SkyStage stage(screen);
        const Screen& edges = stage.toolkit.screen;
        const std::vector<const DisplayObject*> clouds = cloudsIn(*stage.sky);
        ASSERT_GE(clouds.size(), 3u);
        // Filled before the first tick, so that the first frame already has a real box to compare
        // with.
        std::map<const DisplayObject*, Bounds> last;
        std::map<const DisplayObject*, int> rounds;
        for (const DisplayObject* cloud : clouds)
            last[cloud] = cloud->contentBounds();
        // Long enough for the slowest cloud to cross the widest screen.
        for (int frame = 0; frame < 15'000; ++frame) {
            stage.player.tick();
            int inSight = 0;
            for (const DisplayObject* cloud : clouds) {
                const Bounds now = cloud->contentBounds();
                const Bounds before = std::exchange(last[cloud], now);
                ASSERT_LE(now.yMax, stage.sea.seaBottomY - 340) << cloud->pictureName() << " sank into the sea";
                // Drifting left lowers xMin, so a higher one means the jump back. The old box must
                // then lie wholly beyond the left edge and the new one wholly beyond the right.
                if (now.xMin > before.xMin) {
                    ++rounds[cloud];
                    ASSERT_LT(before.xMax, edges.leftEdge) << "went out of sight";
                    ASSERT_GT(now.xMin, edges.rightEdge) << "came back out of sight";
                } else {
                    ASSERT_LT(now.xMin, before.xMin) << cloud->pictureName() << " stood still";
                }
                if (now.xMax > edges.leftEdge && now.xMin < edges.rightEdge && now.yMax > edges.topEdge) ++inSight;
            }
            ASSERT_GE(inSight, 2) << "the sky emptied at frame " << frame;
        }
        // A cloud that never jumped has no entry yet; the lookup makes one with 0, which fails the
        // check.
        for (const DisplayObject* cloud : clouds)
            EXPECT_GE(rounds[cloud], 1) << cloud->pictureName() << " never came round";
    }
}

}  // namespace
}  // namespace romp::seaRocks
