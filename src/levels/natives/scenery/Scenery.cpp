/*
 * Builds the still surroundings of the level once, in the constructor, and keeps nothing but the
 * reference to the jungle. Fixed tables say what stands where; chance adds mirroring, gaps,
 * heights and sunbeams. Rows of tiles go into the camera's layers and the jungle's back group,
 * then the clusters are set on top of the ground, station by station. Two measures of the screen
 * run through it all: stretch makes pictures taller on a tall screen, and wideExtra lengthens the
 * far rows to the left on a wide one.
 */
#include "levels/natives/scenery/Scenery.h"

#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/layout.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp::natives {
namespace {

// Positions in this layer's own units, which is why they run to 71000 while the girl's way is only
// 37000 long.
constexpr double kBigTreeX[] = {2200, 14000, 18100, 27000, 34000, 43000, 58000, 71000};
constexpr double kBigTreeScale = 1.7;
constexpr double kBigTreeBelowMiddle = 50;

// The rows count up from this line: sand_top stands at 800 - 680 = 120 in the back group,
// tree_front at 104 and floor_edge at 184.
constexpr double kGroundRowsY = 800;
constexpr double kUndergrowthY = 75;
constexpr double kFireflyY = -500;
/// In the undergrowth's own units, from the right, where the girl sets off.
constexpr double kFireflyX[] = {34000, 31000, 28000, 26000, 22000, 19000, 17000, 14000, 10000, 7000, 5000};
constexpr double kBeamY = -40;
constexpr double kBeamScale = 2.3;
// The first beam falls 0 to 600 to the left of its fireflies, and a second one 500 to 1000 to the
// right of the first.
constexpr int kBeamMostLeft = 600;
constexpr int kSecondBeamNearest = 500;
constexpr int kSecondBeamFarthest = 1000;

// The x of both far rows is where they start on a screen no wider than fullW; wideExtra moves it
// further left.
constexpr Point kFarTreesAt{-500, 70};
constexpr Point kSkyAt{-800, 0};
constexpr Size kSkySize{1024, 822};
constexpr Size kFloorSize{1843, 617};

/// A row of tiles, each standing on its y in the row.
struct Row {
    std::string_view frame;
    double y = 0;
    int copies = 0;  ///< so many with random gaps and heights, each mirrored by chance; else the row's width in a line
    bool scaled = false;  ///< by the tall screen's stretch, on both axes
};

// Both ranges are used only by rows that give a number of copies; the other rows are laid in a
// plain line.
constexpr common::RandomRange kTreeGaps{100, 600};
constexpr common::RandomRange kTreeHeights{0, 150};

// From back to front.
constexpr Row kGroundRows[] = {{"sand_top", -680}, {"tree_front", -696, 74, true}, {"floor_edge", -616}};
/// The two lowest strips back the gaps between the grass blades at the top of the ground, which stands lower.
constexpr Row kUndergrowthRows[] = {
    {"sand_bot2", 100}, {"sand_bot2", 50}, {"sand_top2", -40}, {"sand_bot2", 0}, {"tree_back", 10, 64, true}};

/// A piece of the scenery beyond a station, standing on its y.
struct Piece {
    enum class Kind { Palm, Rock, Plant, Pouch };

    // Decides which of the other fields count: the frame is read for rocks and plants only.
    Kind kind;
    std::string_view frame;  ///< of the plants' sheet; none for a palm or the pouch
    double offsetX;          ///< from the station's centre
    double y;
    double scale = 1;
    bool flip = false;
    // Read only for a plant; a palm, a rock or a pouch stays upright whatever is given here.
    double rotation = 0;
};

using K = Piece::Kind;

// One cluster a station, from back to front. The pouch of a cluster stands among its plants, some behind it and one in
// front, and each is drawn only while its treasure is still to be found.
constexpr Piece kCluster1[] = {{K::Palm, {}, 1750, 255, 0.8},
                               {K::Rock, "mossy_rock_6", 2000, 300, 0.55},
                               {K::Plant, "plant_red1", 1620, 262, 0.8},
                               {K::Plant, "plant_green", 1880, 285, 0.9, false, -6},
                               {K::Rock, "mossy_rock_5", 2720, 310, 0.4},
                               {K::Plant, "plant_tirq", 2860, 305, 1, false, 12},
                               {K::Palm, {}, 3320, 250, 0.75, true},
                               {K::Plant, "plant_black", 3150, 292, 0.7},
                               {K::Plant, "plant_yellow", 3480, 288, 0.8, false, -8}};
// The order in the list, not y, decides what is drawn in front. The pouch at y 260 comes after the
// plants at 258 and 256 and before the one at 272, so it looks tucked in between them. Moving an
// entry within the list changes what covers what.
constexpr Piece kCluster2[] = {{K::Palm, {}, 1700, 250, 0.75, true},
                               {K::Plant, "plant_black", 1560, 290, 0.7},
                               {K::Rock, "mossy_rock_5", 1900, 305, 0.45},
                               {K::Plant, "plant_red2", 2030, 258, 0.75},
                               {K::Plant, "plant_yellow", 2250, 256, 0.7, false, 8},
                               {K::Pouch, {}, 2140, 260, 0.9},
                               {K::Plant, "plant_green", 2235, 272, 0.6, false, 6},
                               {K::Palm, {}, 3100, 255, 0.8},
                               {K::Plant, "plant_red3", 3000, 300, 0.8},
                               {K::Plant, "plant_tirq", 3350, 298, 0.9, false, -10}};
// Offsets are added to the station's centre: for this third station, at 25000, the pouch stands at
// 25000 + 1670 = 26670.
constexpr Piece kCluster3[] = {{K::Plant, "plant_red1", 1560, 238, 0.75},
                               {K::Plant, "plant_tirq", 1780, 240, 1, false, 14},
                               {K::Pouch, {}, 1670, 240, 0.9, true},
                               {K::Plant, "plant_red3", 1590, 254, 0.5},
                               {K::Palm, {}, 2250, 255, 0.8, true},
                               {K::Rock, "mossy_rock_6", 2420, 300, 0.6},
                               {K::Plant, "plant_green", 2560, 298, 1, true},
                               {K::Rock, "mossy_rock_5", 3050, 312, 0.4},
                               {K::Palm, {}, 3400, 250, 0.75},
                               {K::Plant, "plant_yellow", 3280, 292, 0.75, false, -6},
                               {K::Plant, "plant_black", 3560, 300, 0.65}};
constexpr Piece kCluster4[] = {{K::Palm, {}, 1650, 252, 0.8},
                               {K::Plant, "plant_green", 1800, 290, 0.9, false, 8},
                               {K::Rock, "mossy_rock_6", 2000, 305, 0.5},
                               {K::Plant, "plant_red2", 2170, 266, 0.75},
                               {K::Plant, "plant_red1", 2400, 268, 0.7, true},
                               {K::Pouch, {}, 2280, 270, 0.9, true},
                               {K::Plant, "plant_tirq", 2380, 280, 0.8, false, -12},
                               {K::Palm, {}, 3150, 255, 0.75, true},
                               {K::Plant, "plant_black", 3020, 296, 0.7},
                               {K::Rock, "mossy_rock_5", 3450, 310, 0.45},
                               {K::Plant, "plant_red3", 3580, 305, 0.7}};
// The pouch needs its neighbours close by to be half hidden: it stands at 2830, with plants at
// 2720 and 2950 behind it and one at 2740 in front.
constexpr Piece kCluster5[] = {{K::Plant, "plant_yellow", 1560, 288, 0.75, false, 8},
                               {K::Palm, {}, 1750, 250, 0.8, true},
                               {K::Rock, "mossy_rock_5", 2000, 306, 0.45},
                               {K::Plant, "plant_tirq", 2150, 300, 1, false, -10},
                               {K::Palm, {}, 2550, 255, 0.7},
                               {K::Plant, "plant_black", 2720, 238, 0.65},
                               {K::Plant, "plant_red2", 2950, 236, 0.7},
                               {K::Pouch, {}, 2830, 240, 0.9, true},
                               {K::Plant, "plant_green", 2740, 254, 0.6, true, -6},
                               {K::Rock, "mossy_rock_6", 3350, 310, 0.55},
                               {K::Plant, "plant_red1", 3520, 300, 0.7}};
constexpr Piece kCluster6[] = {{K::Palm, {}, 1700, 255, 0.75},
                               {K::Plant, "plant_red3", 1850, 298, 0.75},
                               {K::Rock, "mossy_rock_6", 2150, 310, 0.5},
                               {K::Plant, "plant_tirq", 2300, 304, 0.9, false, 10},
                               {K::Plant, "plant_red1", 2670, 286, 0.7},
                               {K::Plant, "plant_yellow", 2900, 288, 0.7, false, -8},
                               {K::Pouch, {}, 2780, 290, 0.9},
                               {K::Plant, "plant_green", 2880, 302, 0.6, false, 6},
                               {K::Palm, {}, 3380, 250, 0.8, true},
                               {K::Plant, "plant_black", 3550, 296, 0.7}};
// The last cluster, around the station at 5000; its pouch stands at 5000 + 2000 - 95 = 6905.
constexpr Piece kCluster7[] = {
    {K::Palm, {}, 1600, 250, 0.75, true},      {K::Plant, "plant_red2", 1790, 290, 0.75},
    {K::Plant, "plant_black", 2010, 292, 0.6}, {K::Pouch, {}, 2000 - 95, 294, 0.9, true},
    {K::Plant, "plant_red3", 1830, 306, 0.5},  {K::Rock, "mossy_rock_5", 2450, 312, 0.45},
    {K::Plant, "plant_green", 2600, 302, 0.9}, {K::Palm, {}, 3000, 255, 0.8},
    {K::Rock, "mossy_rock_6", 3300, 310, 0.5}, {K::Plant, "plant_yellow", 3500, 300, 0.75, false, 6}};
// Indexed by station, so it must have an entry for each of kStationX, in the same order. A station
// without scenery would still need an empty one.
constexpr std::span<const Piece> kClusters[] = {kCluster1, kCluster2, kCluster3, kCluster4,
                                                kCluster5, kCluster6, kCluster7};

constexpr double kCrownScale = 10.0 / 7;
constexpr double kCrownRight = 50;
// Lowers the crown by 40 from the top of the trunk, so that the two overlap and no gap shows at
// the joint.
constexpr double kCrownIntoTrunk = 40;
constexpr Point kPalmShadowScale{1.7, 1.1};
// In the palm's own units, so that it shrinks and mirrors with the palm.
constexpr Point kPalmShadowAt{50, 20};
constexpr Point kRockShadowScale{1.1, 0.7};

// Gives each row a group of its own at the row's y, so that a row can be scaled about the line it
// stands on. Rows are added in the order of the table, which makes later ones cover earlier ones.
void addRows(Group& parent, const Sheet& sheet, std::span<const Row> rows, double width, double stretch) {
    for (const Row& row : rows) {
        const auto group = parent.addGroup({0, row.y});
        common::RepeatParams params{.parentGr = group, .getObject = sheet.spriteData(std::string(row.frame))};
        // Zero copies means a row without gaps, as long as the width asked for; otherwise the
        // width is not used at all.
        if (row.copies) {
            params.totalTimes = row.copies;
            params.yRange = kTreeHeights;
            params.density = kTreeGaps;
            params.flip = common::Flip::Random;
        } else {
            params.totalWidth = width;
        }
        common::repeatGraphic(params);
        // Set on the finished tiles, so that each stands on its y with its foot and not with its
        // middle.
        for (const auto& tile : group->children())
            tile->anchorY = 1;
        // Scaling the group rather than the tiles widens the gaps and raises the random heights
        // too. With a stretch of 1.2, a tile set 100 above the line ends up 120 above it.
        if (row.scaled) group->scale(stretch);
    }
}

}  // namespace

// The ground has to come before the clusters: both go into the back group, and what is added later
// is drawn in front.
Scenery::Scenery(Jungle& jungle) : jungle_(jungle) {
    createBigTrees();
    createGround();
    createUndergrowth();
    createFarTrees();
    createSky();
    createClusters();
}

// Zero unless the screen is wider than fullW. With a fullW of 1400, a screen of 1600 gives 200 and
// one of 1300 gives 0.
double Scenery::wideExtra() const {
    return std::max(0.0, jungle_.screen.screenW - jungle_.screen.fullW);
}

// A difference of up to 2 counts as none, so that rounding does not scale the pictures. With a
// fullH of 800, a screen of 960 gives 1.2 and one of 802 gives 1.
double Scenery::stretch() const {
    const Screen& screen = jungle_.screen;
    return screen.screenH - screen.fullH > 2 ? screen.screenH / screen.fullH : 1;
}

void Scenery::createBigTrees() {
    Group& layer = jungle_.camera.layer(Layer::BigTrees);
    Random& random = jungle_.runtime.random();
    for (const double x : kBigTreeX) {
        const auto tree = jungle_.level.graphics.getCommonGraphic(layer, "tree_body",
                                                                  {x, jungle_.screen.halfH + kBigTreeBelowMiddle});
        // Anchored at the foot, so that the stretch lets the tree grow upwards only.
        tree->anchorY = 1;
        // Multiplied rather than set, to keep the scale the picture comes with; the minus sign
        // mirrors about half of the trees.
        tree->xScale *= kBigTreeScale * (random.upTo(2) == 1 ? -1 : 1);
        tree->yScale *= kBigTreeScale * stretch();
    }
}

void Scenery::createGround() {
    // Starts half a screen to the left of 0, to cover the view at the jungle's left end.
    const auto ground = jungle_.backGroup->addGroup({-jungle_.screen.screenW / 2, kGroundRowsY});
    const double width = jungle_.camera.rowWidth(Layer::Action);
    addRows(*ground, jungle_.plantsSheet, kGroundRows, width, stretch());
    // Added after the rows, so that the floor lies in front of them.
    const auto floor = ground->addGroup();
    common::repeatGraphic({.parentGr = floor,
                           .img = kLevelDir + "floor.jpg",
                           .w = kFloorSize.width,
                           .h = kFloorSize.height,
                           .totalWidth = width});
    for (const auto& tile : floor->children()) {
        // Hung from its unstretched top on the assembly's line, so that a tall screen's stretch reaches further down.
        tile->anchorY = 0;
        // Must come before the stretch is applied, since it goes by the unstretched tile.
        tile->y = -common::hs(*tile);
        tile->yScale *= stretch();
    }
}

void Scenery::createUndergrowth() {
    const auto undergrowth =
        jungle_.camera.layer(Layer::Undergrowth).addGroup({-jungle_.screen.screenW / 2, kUndergrowthY});
    // Added before the rows but filled after them: fireflies and beams lie behind the undergrowth,
    // because the place of their group was taken first.
    const auto effects = undergrowth->addGroup();
    addRows(*undergrowth, jungle_.plantsSheet, kUndergrowthRows, jungle_.camera.rowWidth(Layer::Undergrowth),
            stretch());

    Random& random = jungle_.runtime.random();
    const auto addBeam = [&](double x) {
        const auto beam = jungle_.plantsSheet.createSingleObj(effects, "sun_beams", {x, kBeamY});
        beam->anchorY = 1;
        beam->xScale *= kBeamScale;
        beam->yScale *= kBeamScale * stretch();
        // Additive blending brightens what lies behind the beam instead of covering it.
        beam->blendMode = BlendMode::Add;
        return beam;
    };
    for (const double x : kFireflyX) {
        const auto fireflies = effects->add<Emitter>("js_firefly.json", Emitter::Space::Parent);
        fireflies->setPosition({x, kFireflyY});
        // Fireflies at 34000 with a draw of 400 get their beam at 33600. If the next draw from
        // three is 1 or 2, a second beam follows; with 700 it falls at 33600 + 700 = 34300.
        const double beamX = x - random.between(0, kBeamMostLeft);
        addBeam(beamX);
        if (random.upTo(3) <= 2) addBeam(beamX + random.between(kSecondBeamNearest, kSecondBeamFarthest));
    }
}

// The row starts further left by wideExtra and is longer by the same amount, so its right end
// stays put. With an extra of 200 it starts at -700 instead of -500. Both uses must change
// together.
void Scenery::createFarTrees() {
    const auto row = jungle_.camera.layer(Layer::FarTrees).addGroup(kFarTreesAt - Point{wideExtra(), 0});
    common::repeatGraphic({.parentGr = row,
                           .getObject = jungle_.plantsSheet.spriteData("tree_back2"),
                           .totalWidth = jungle_.camera.rowWidth(Layer::FarTrees) + wideExtra()});
    for (const auto& tile : row->children()) {
        tile->anchorY = 1;
        tile->yScale *= stretch();
    }
}

// Widened to the left in the same way as the far trees, and anchored at the foot so that a tall
// screen's stretch reaches upwards.
void Scenery::createSky() {
    const auto row = jungle_.camera.layer(Layer::Sky).addGroup(kSkyAt - Point{wideExtra(), 0});
    common::repeatGraphic({.parentGr = row,
                           .img = kLevelDir + "sky.jpg",
                           .w = kSkySize.width,
                           .h = kSkySize.height,
                           .totalWidth = jungle_.camera.rowWidth(Layer::Sky) + wideExtra()});
    for (const auto& tile : row->children()) {
        tile->anchorY = 1;
        tile->yScale *= stretch();
    }
}

// Offsets run from 1560 to 3580 and stations stand 5000 apart, so each cluster lies to the right
// of its own station, clear of the next one. The girl walks to the left and passes it before she
// gets to that station: the second cluster spans 31560 to 33350, ahead of the station at 30000.
void Scenery::createClusters() {
    LevelKit& kit = jungle_.level.kit;
    const TreasureMatrix treasures = kit.getTreasureExistenseTable();
    Group& back = *jungle_.backGroup;
    // Counts pouches through all the clusters, starting at 1 with the one in the second cluster
    // and ending at 6 in the seventh. A pouch put in or moved between others renumbers those after
    // it.
    int slot = 0;
    for (size_t station = 0; station < kStationX.size(); ++station) {
        const double centre = kStationX[station];
        for (const Piece& piece : kClusters[station]) {
            const Point at{centre + piece.offsetX, piece.y};
            switch (piece.kind) {
                case K::Palm: createPalm(at, piece.scale, piece.flip); break;
                case K::Rock: {
                    // Made before the rock, to lie under it. It is a neighbour of the rock and not
                    // its child, so it has to be scaled by hand.
                    jungle_.sandShadow(back, kRockShadowScale * piece.scale)->setPosition(at);
                    const auto rock = jungle_.plantsSheet.createSingleObj(back, piece.frame, at);
                    rock->anchorY = 1;
                    rock->scale(piece.scale * (piece.flip ? -1 : 1), piece.scale);
                    break;
                }
                case K::Plant: {
                    const auto plant = jungle_.plantsSheet.createSingleObj(back, piece.frame, at);
                    plant->anchorY = 1;
                    plant->xScale *= piece.scale * (piece.flip ? -1 : 1);
                    plant->yScale *= piece.scale;
                    plant->rotation = piece.rotation;
                    break;
                }
                case K::Pouch:
                    // The number goes up whether or not the treasure is allowed, so a pouch
                    // already found does not shift the numbers of the rest.
                    if (treasures.allow(++slot))
                        kit.createTreasure(back, {.x = at.x, .y = at.y, .sc = piece.scale, .flip = piece.flip});
                    break;
            }
        }
    }
}

// The group's origin is the foot of the palm, and its parts are added from back to front: shadow,
// trunk, crown. A flip is a negative x scale on the whole group, which also carries the crown's
// and the shadow's sideways offsets to the other side.
void Scenery::createPalm(Point at, double scale, bool flip) {
    Group& back = *jungle_.backGroup;
    const auto palm = back.addGroup(at);
    palm->scale(flip ? -scale : scale, scale);
    jungle_.sandShadow(*palm, kPalmShadowScale)->setPosition(kPalmShadowAt);
    const CommonGraphics& graphics = jungle_.level.graphics;
    const auto trunk = graphics.getCommonGraphic(*palm, "tree_body");
    trunk->anchorY = 1;
    const auto crown =
        graphics.getCommonGraphic(*palm, "tree_top", {kCrownRight, -common::hs(*trunk) + kCrownIntoTrunk});
    crown->anchorY = 1;
    crown->scale(kCrownScale);
}

}  // namespace romp::natives
