/*
 * Builds the water in layers round a ship that is already in the world, then moves light over its
 * surface on every frame. The constructor's order of calls decides what covers what: the two calls
 * of `toBack` put things behind the ship, the surface takes the place just behind the ship's top,
 * and what is simply added comes in front. `addSurfacePiece` collects the masked pieces in
 * `waterEdges_`, and `moveLight` shifts their masks. Widths are divided by `kIntroScale`, so that
 * the water still fills the screen in the widest view.
 */
#include "levels/fishing/Sea.h"

#include "game/kit/sunbeams.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/Runtime.h"
#include "platform/display/Mask.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"
#include "platform/particles/Emitter.h"
#include "toolkit/Screen.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

// With `kFrontWaveY` at 1012 the water starts at 962 and the tint over it at 1007.
constexpr double kWaterTop = kFrontWaveY - 50;
constexpr double kTintTop = kWaterTop + 45;
constexpr Point kShipShadow{395, kWaterLine};
constexpr Color kSky = Color::grey(0.9);

/// The surface is tiled outward from the ship, every second piece mirrored.
struct SurfaceSide {
    std::string_view frame;
    double firstX;
    int outward;
};

// The first pieces meet at x = 35, which is -940 + 975 on the left and 1010 - 975 on the right.
constexpr SurfaceSide kSurfaceSides[] = {{"water_left", -940, -1}, {"water_right", 1010, 1}};
/// As drawn, which is twice the frame's size.
constexpr Size kSurfacePiece{1950, 240};
constexpr double kSurfaceOverlap = 2;

/// The part of "water_mask.jpg" that covers one piece.
constexpr Size kLightMask{340, 170};
/// The way of the masks, and their step each tick, in the world's units.
constexpr double kLightStartY = -120;
constexpr double kLightEndY = 78;
constexpr double kLightStep = 1;

}  // namespace

// The subscription may be made this early: until `addSurface` has run, `waterEdges_` is empty and
// `moveLight` does nothing.
Sea::Sea(FishingContext& context, Group& world, const Ref<Group>& shipTop)
    : context_(context), enterFrame_(world.runtime().enterFrame.connect([this] { moveLight(); })) {
    const auto shadow = context.mainSheet.createSingleObj(world, "shadow", kShipShadow);
    shadow->anchorY = 0;
    shadow->scale(1 / 0.3);
    shadow->toBack();
    // Sent to the back after the shadow, so it ends up behind it.
    addWater(world, kWaterTop)->toBack();

    sunbeams_ =
        createSeaSunbeams({.insertTo = world, .objReference = shipTop, .y = kWaterLine, .sheet = context.mainSheet});
    addSurface(world, shipTop);
    world.add<Emitter>("js_bubbles.json")->y = context.screen.botEdge + 140;
    shallows_ = world.addGroup();
    addFrontWaves(world);
    // Added last, so that it veils the front waves and whatever swims in the shallows.
    addWater(world, kTintTop)->alpha = 0.4;
    addBackdrop();
}

Ref<DisplayObject> Sea::addWater(Group& world, double top) const {
    const Screen& screen = context_.screen;
    auto water = context_.mainSheet.createSingleObj(world, "water_back", {0, top});
    water->myName = "seaBottom";
    water->anchorY = 0;
    // `common::ws` and `common::hs` are read before the new scale is set, so each quotient is the
    // factor that stretches the picture to the size wanted.
    water->scale((screen.screenW + 30) / kIntroScale / common::ws(water),
                 (screen.botEdge + 10 - kWaterTop) / kIntroScale / common::hs(water));
    return water;
}

void Sea::addSurface(Group& world, const Ref<Group>& shipTop) {
    const double width = context_.screen.screenW / kIntroScale + 40;
    const auto surface = world.add<Container>(width, kSurfacePiece.height);
    surface->y = kWaterLine;
    world.insert(world.placeOf(*shipTop), surface);

    for (const SurfaceSide& side : kSurfaceSides) {
        bool isMirrored = false;
        // Goes on while the inner edge of the next piece is still within the width. On a screen
        // 1920 wide, half the width is about 2107: pieces at 1010 and 2958 have inner edges at 35
        // and 1983 and are added, while 4906 has its edge at 3931 and ends the row.
        for (double x = side.firstX; std::abs(x) - kSurfacePiece.width / 2 < width / 2;
             x += side.outward * (kSurfacePiece.width - kSurfaceOverlap)) {
            addSurfacePiece(*surface, side.frame, x, isMirrored);
            isMirrored = !isMirrored;
        }
    }
}

void Sea::addSurfacePiece(Container& surface, std::string_view frame, double x, bool isMirrored) {
    const double xScale = isMirrored ? -2 : 2;
    // The mask lets this taller copy show through. All copies lie at the back, where they are drawn in one go.
    const auto copy = context_.mainSheet.createSingleObj(surface, frame, {x, 0});
    copy->scale(xScale, 2 * 1.4);
    copy->toBack();

    const auto edge = context_.mainSheet.createSingleObj(surface, frame, {x, 0});
    edge->scale(xScale, 2);
    edge->setMask(std::make_shared<Mask>(surface.runtime(), common::levelsDir + "water_mask.jpg"));
    edge->maskScaleX = (edge->width() + 6) / kLightMask.width;
    edge->maskScaleY = edge->height() / kLightMask.height;
    // Mask offsets count in the piece's own units, hence the division: 78 becomes 39 at a `yScale`
    // of 2. As this is the end of the way, the first tick sends the light to its start.
    edge->maskY = kLightEndY / edge->yScale;
    waterEdges_.push_back(edge);
}

void Sea::addFrontWaves(Group& world) const {
    const double screenW = context_.screen.screenW;
    const double halfSpan = screenW / 2 / kIntroScale + 40;
    // Neighbours overlap by one unit of the screen at the widest view, which hides their seams.
    for (double x = -halfSpan; x < halfSpan;) {
        const auto wave = context_.wavesSheet.createSprite(world, "wave", {x, kFrontWaveY});
        wave->myName = "frontWave";
        wave->anchorX = 0;
        wave->scale(kWaveScale);
        wave->play();
        // A width of 0 would take x back by about 2.17 on each round, and the loop would never
        // end.
        if (common::ws(wave) == 0) return;  // The sheet is damaged.
        x += common::ws(wave) - 1 / kIntroScale;
    }
}

void Sea::addBackdrop() const {
    const Screen& screen = context_.screen;
    // The backdrop lies outside the world layer, so the top of the surface is converted to the
    // screen: 852 - 120 = 732 units, times 0.46, is about 337 below the middle.
    const double horizon = screen.halfH + kIntroScale * (kWaterLine - kSurfacePiece.height / 2);
    const auto backdrop =
        context_.level.levelGr->add<Rectangle>(screen.halfW, screen.topEdge, screen.screenW + 20, horizon + 1600);
    backdrop->anchorY = 0;
    backdrop->fill = kSky;
    backdrop->toBack();
}

// All masks move in step. In the world's units each goes from -120 to 78 by ones, so the light
// comes round again every 199 ticks.
void Sea::moveLight() const {
    for (const auto& edge : waterEdges_) {
        edge->maskY += kLightStep / edge->yScale;
        if (edge->maskY > kLightEndY / edge->yScale) edge->maskY = kLightStartY / edge->yScale;
    }
}

}  // namespace romp::fishing
