/*
 * Builds the surroundings once, then keeps them going. The sea and the ship come first, as
 * members, and then the constructor adds sky, sand, the rows of each spot and the foreground. Rows
 * are made in order, so a row's place in its table sets its depth unless it asks to stand in front
 * of the captain. update() drives only the sea and the ship, since the crabs run on their own
 * callbacks.
 */
#include "levels/digging/scenery/Scenery.h"

#include <variant>

#include "game/kit/LevelKit.h"
#include "levels/digging/layout.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp::digging {
namespace {

using namespace prop;

struct Pouch {
    double x = 0;
    double y = 0;
    bool flip = false;
    bool hasShadow = false;
};

using Row = std::variant<Prop, CrabBeat, Pouch>;

// What lies beyond each station, from back to front; x counts from the station's centre.
// clang-format off
constexpr Row kAfterLockedChest[] = {
    Pouch{.x = 2300, .y = 400, .hasShadow = true},
    CrabBeat{2800, 1700, 240},
    palm(2700, 300), shadow(2700, 350, 2.2, 1.2), bucket(2800, 320),
    shadow(1750, 330, 1, 1), rock(5, 1700, 275, 0.5), rock(6, 1790, 290, 0.3),
};
constexpr Row kAfterBarrel[] = {
    shadow(2700, 350, 2.2, 1.2), shadow(3280, 350, 1, 0.7), shadow(1820, 350, 2.2, 1.4),
    CrabBeat{3200, 1200, 220},
    Pouch{1920, 280},
    rock(5, 3280, 300, 0.7), rock(6, 3200, 320, 0.3),
    palm(2700, 300), anchor(2580, 300, 0.7, 15),
    rock(1, 1700, 270), palm(1750, 330).flipped(),
};
constexpr Row kAfterSword[] = {
    shadow(1850, 350, 2.2, 1.3),
    CrabBeat{2800, 1700, 240},
    Pouch{2010, 300},
    palm(2700, 300), shadow(2700, 350, 2.2, 1.2), anchor(2780, 320, 0.7, -15),
    rock(1, 1700, 270), rock(4, 1850, 300, 0.8), bucket(1700, 320),
};
// The crab walks at y 720, nearer than the captain at 670, so it must be drawn in front.
constexpr Row kAfterRope[] = {
    shadow(2700, 350, 2.2, 1.2),
    Pouch{.x = 2600, .y = 290, .flip = true},
    CrabBeat{.x1 = 3550, .x2 = 1300, .y = 720, .sc = 1, .inFrontOfCaptain = true},
    palm(2700, 300), barrel(2790, 320, 0.85),
    shadow(1800, 380, 2.2, 1.2), rock(5, 1700, 270), shipwreck(1800, 350, 0.8), anchor(1850, 350, 0.7, -15),
};
constexpr Row kAfterCoconuts[] = {
    shadow(2700, 350, 2.2, 1.2), shadow(1800, 380, 2.2, 1.2),
    rock(5, 2750, 275, 0.5), rock(6, 2850, 280, 0.3), rock(5, 3500, 260, 0.3).shaded(),
    palm(2700, 300), palm(1800, 300), palm(1700, 290, 0.9),
    Pouch{1730, 360},
    shipwreck(1800, 350, 0.8), barrel(1920, 360, 0.7),
};

/// x counts from the first station, as the characters' layer measures it.
constexpr Prop kForeground[] = {
    palm(1000, 900, 1.6), palm(4900, 900, 1.6), palm(7600, 900, 1.6), palm(10700, 900, 1.6),
    palm(13200, 800, 1.6).flipped(), palm(16000, 900, 1.6).flipped(), palm(21000, 800, 1.6), palm(22900, 800, 1.6),
    rock(1, 2300, 1300, 1.5), rock(1, 6300, 1400, 1.5), rock(1, 17300, 1200, 1.5),
};
// clang-format on

struct Spot {
    double offsetX;
    std::span<const Row> rows;
};

/// In the order of the treasure slots of their pouches.
constexpr Spot kSpots[] = {{kLockedChestX, kAfterLockedChest},
                           {kBarrelX, kAfterBarrel},
                           {kSwordX, kAfterSword},
                           {kRopeX, kAfterRope},
                           {kCoconutsX, kAfterCoconuts}};

constexpr double kSkyBottom = 850;
constexpr double kSandScale = 10.0 / 9;

/// A row of tiles that hang from the group's origin, behind all else in `parent`.
Ref<Group> addBand(Group& parent, const Sheet& sheet, const std::string& frame, Point at, double width) {
    const auto band = parent.addGroup(at);
    // The sea has put its wet sand into the sand layer before the sand is made, so without this
    // the sand would cover it.
    band->toBack();
    common::repeatGraphic({.parentGr = band, .getObject = sheet.spriteData(frame), .totalWidth = width});
    for (const auto& tile : band->children())
        tile->anchorY = 0;
    return band;
}

}  // namespace

Scenery::Scenery(Beach& beach) : beach_(beach), sea_(beach), ship_(beach, Sea::kY) {
    createSky();
    createSand();
    createSpots();
    createForeground();
}

void Scenery::update() {
    sea_.update();
    ship_.drift();
}

void Scenery::createSky() {
    const Screen& screen = beach_.screen;
    // The band starts 5 beyond the left edge and is 12 wider than the screen, which leaves 7
    // beyond the right edge.
    const auto sky = addBand(*beach_.level.levelGr, beach_.props.mainSheet, "sky",
                             {screen.leftEdge - 5, screen.topEdge - 5}, screen.screenW + 12);
    // Stretches the tiles to suit the screen's top edge: with topEdge at -100 and tiles 475 high
    // the factor is 950 / 475 = 2.
    sky->yScale = (kSkyBottom - screen.topEdge) / sky->height();
}

void Scenery::createSand() {
    // Tiles for 9/10 of the length are enough, as the scale by 10/9 widens them: 27000 become
    // 30000.
    const auto sand = addBand(beach_.camera.layer(Layer::Sand), beach_.props.rocksSheet, "sand", {0, kSandY},
                              beach_.length / kSandScale);
    sand->scale(kSandScale);
    // A tall screen shows more below the content area, as it does above.
    sand->scale(1 - beach_.screen.topEdge / common::hs(sand));
}

void Scenery::createSpots() {
    LevelKit& kit = beach_.level.kit;
    const TreasureMatrix treasures = kit.getTreasureExistenseTable();
    const Sheet crabSheet(beach_.runtime, "s_crab_sprite");
    int slot = 0;
    for (const auto& [offsetX, rows] : kSpots) {
        // Slots count from 1 and go up once for each spot, so the order of kSpots decides which
        // slot is asked: the sword's spot has 3 and the rope's 4, though the rope lies further
        // left.
        const bool hasPouch = treasures.allow(++slot);
        for (const Row& row : rows) {
            if (const auto* still = std::get_if<Prop>(&row)) {
                beach_.props.create(*beach_.backGroup, *still, offsetX);
            } else if (const auto* beat = std::get_if<CrabBeat>(&row)) {
                // A crab's callbacks hold its address, which a std::list doesn't change as it
                // grows.
                crabs_.emplace_back(beach_, crabSheet, *beat, offsetX);
            } else if (hasPouch) {
                // Prop and CrabBeat are ruled out by now, so std::get finds a Pouch; a further
                // kind of row would need its own branch above.
                const Pouch& pouch = std::get<Pouch>(row);
                // The pouch at 2300 beyond the locked chest comes to stand at 2300 + 3500 = 5800.
                TreasureParams params{.x = pouch.x + offsetX, .y = pouch.y, .flip = pouch.flip};
                if (pouch.hasShadow) params.shadow.emplace();
                kit.createTreasure(*beach_.backGroup, params);
            }
        }
    }
}

void Scenery::createForeground() {
    for (const Prop& still : kForeground) {
        // The factor applies to the offset as well: a palm at 1000 is made at 4500, and then the
        // whole 4500 is multiplied.
        beach_.props.create(beach_.camera.layer(Layer::Foreground), still, kLockedChestX)->x *=
            BeachCamera::kForegroundParallax;
    }
}

}  // namespace romp::digging
