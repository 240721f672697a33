#include "levels/natives/scenery/Scenery.h"

#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/layout.h"
#include "platform/particles/Emitter.h"
#include "toolkit/common/geometry.h"
#include "toolkit/widgets/layout.h"

namespace romp::natives {
namespace {

constexpr double kBigTreeX[] = {2200, 14000, 18100, 27000, 34000, 43000, 58000, 71000};
constexpr double kBigTreeScale = 1.7;
constexpr double kBigTreeBelowMiddle = 50;

constexpr double kGroundRowsY = 800;
constexpr double kUndergrowthY = 75;
constexpr double kFireflyY = -500;
/// In the undergrowth's own units, from the right, where the girl sets off.
constexpr double kFireflyX[] = {34000, 31000, 28000, 26000, 22000, 19000, 17000, 14000, 10000, 7000, 5000};
constexpr double kBeamY = -40;
constexpr double kBeamScale = 2.3;
constexpr int kBeamMostLeft = 600;
constexpr int kSecondBeamNearest = 500;
constexpr int kSecondBeamFarthest = 1000;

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

constexpr common::RandomRange kTreeGaps{100, 600};
constexpr common::RandomRange kTreeHeights{0, 150};

// From back to front.
constexpr Row kGroundRows[] = {{"sand_top", -680}, {"tree_front", -696, 74, true}, {"floor_edge", -616}};
/// The two lowest strips back the gaps between the grass blades at the top of the ground, which stands lower.
constexpr Row kUndergrowthRows[] = {
    {"sand_bot2", 100}, {"sand_bot2", 50}, {"sand_top2", -40}, {"sand_bot2", 0}, {"tree_back", 10, 64, true}};

struct PouchPlace {
    int station;  ///< counted from 1
    double offsetX;
    double y;
    bool flip;
};

/// In the order of their treasure slots.
constexpr PouchPlace kPouches[] = {{2, 2140, 260, false}, {3, 1670, 240, true},  {4, 2280, 270, true},
                                   {5, 2830, 240, true},  {6, 2780, 290, false}, {7, 2000 - 95, 294, true}};
constexpr double kPouchScale = 0.9;

void addRows(Group& parent, const Sheet& sheet, std::span<const Row> rows, double width, double stretch) {
    for (const Row& row : rows) {
        const auto group = parent.addGroup({0, row.y});
        common::RepeatParams params{.parentGr = group, .getObject = sheet.spriteData(std::string(row.frame))};
        if (row.copies) {
            params.totalTimes = row.copies;
            params.yRange = kTreeHeights;
            params.density = kTreeGaps;
            params.flip = common::Flip::Random;
        } else {
            params.totalWidth = width;
        }
        common::repeatGraphic(params);
        for (const auto& tile : group->children())
            tile->anchorY = 1;
        if (row.scaled) group->scale(stretch);
    }
}

}  // namespace

Scenery::Scenery(Jungle& jungle) : jungle_(jungle) {
    createBigTrees();
    createGround();
    createUndergrowth();
    createFarTrees();
    createSky();
    createPouches();
}

double Scenery::wideExtra() const {
    return std::max(0.0, jungle_.screen.screenW - jungle_.screen.fullW);
}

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
        tree->anchorY = 1;
        tree->xScale *= kBigTreeScale * (random.upTo(2) == 1 ? -1 : 1);
        tree->yScale *= kBigTreeScale * stretch();
    }
}

void Scenery::createGround() {
    const auto ground = jungle_.backGroup->addGroup({-jungle_.screen.screenW / 2, kGroundRowsY});
    const double width = jungle_.camera.rowWidth(Layer::Action);
    addRows(*ground, jungle_.plantsSheet, kGroundRows, width, stretch());
    const auto floor = ground->addGroup();
    common::repeatGraphic({.parentGr = floor,
                           .img = kLevelDir + "floor.jpg",
                           .w = kFloorSize.width,
                           .h = kFloorSize.height,
                           .totalWidth = width});
    for (const auto& tile : floor->children()) {
        // Hung from its unstretched top on the assembly's line, so that a tall screen's stretch reaches further down.
        tile->anchorY = 0;
        tile->y = -common::hs(*tile);
        tile->yScale *= stretch();
    }
}

void Scenery::createUndergrowth() {
    const auto undergrowth =
        jungle_.camera.layer(Layer::Undergrowth).addGroup({-jungle_.screen.screenW / 2, kUndergrowthY});
    const auto effects = undergrowth->addGroup();
    addRows(*undergrowth, jungle_.plantsSheet, kUndergrowthRows, jungle_.camera.rowWidth(Layer::Undergrowth),
            stretch());

    Random& random = jungle_.runtime.random();
    const auto addBeam = [&](double x) {
        const auto beam = jungle_.plantsSheet.createSingleObj(effects, "sun_beams", {x, kBeamY});
        beam->anchorY = 1;
        beam->xScale *= kBeamScale;
        beam->yScale *= kBeamScale * stretch();
        beam->blendMode = BlendMode::Add;
        return beam;
    };
    for (const double x : kFireflyX) {
        const auto fireflies = effects->add<Emitter>("js_firefly.json", Emitter::Space::Parent);
        fireflies->setPosition({x, kFireflyY});
        const double beamX = x - random.between(0, kBeamMostLeft);
        addBeam(beamX);
        if (random.upTo(3) <= 2) addBeam(beamX + random.between(kSecondBeamNearest, kSecondBeamFarthest));
    }
}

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

void Scenery::createPouches() {
    LevelKit& kit = jungle_.level.kit;
    const TreasureMatrix treasures = kit.getTreasureExistenseTable();
    int slot = 0;
    for (const auto& [station, offsetX, y, flip] : kPouches) {
        if (!treasures.allow(++slot)) continue;
        kit.createTreasure(*jungle_.backGroup,
                           {.x = kStationX.at(station - 1) + offsetX, .y = y, .sc = kPouchScale, .flip = flip});
    }
}

}  // namespace romp::natives
