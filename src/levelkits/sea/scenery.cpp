/*
 * Builds the backdrop of a sea course and the water itself around one level, sea.seaBottomY, with
 * y growing downwards. Sky, gradient, fog and rocks are pictures placed once in the group they are
 * given, while the borders are static bodies. The borders have to exist before a Sea is made,
 * because its constructor reads their positions to size the block of particles, the particle limit
 * and the box that clearAll empties later. Fog and rocks draw from sea.random as x moves on
 * towards lastPieceX.
 */
#include "levelkits/sea/scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "levelkits/sea/SeaContext.h"
#include "platform/core/Random.h"
#include "platform/display/Shapes.h"
#include "platform/physics/LiquidSystem.h"
#include "sheets/Sheet.h"
#include "toolkit/Screen.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/maths.h"

namespace romp {
namespace {

// Extra width of the stretched pictures over the screen's, half of it on either side, so that no
// edge shows.
constexpr double kMargin = 10;

// The sky hangs just above the sea line.
constexpr double kSkyAboveSea = 50;
constexpr double kSeaColour[] = {67, 219, 204};
// The colour at the top of the sky's picture, which carries it on up where a tall screen reaches beyond the picture.
constexpr double kHighSkyColour[] = {47, 151, 221};

// The side walls stand just beyond the screen's edges, their centres a wall's half thickness out, so that the sea
// between them is the screen's width and a wall's thickness wide.
constexpr double kWallThickness = 100;

constexpr double kGradientAboveSea = 150;
// The mirrored water picture starts this much inside the first, which hides the seam.
constexpr double kOverlap = 2;

/// Stretches a picture across the screen, whatever the art size.
void stretchAcross(const Screen& screen, DisplayObject& picture) {
    // Only the width changes here; yScale stays as the sheet set it. A picture 1000 wide on a
    // screen of 1990 gets (1990 + 10) / 1000 = 2.
    picture.xScale = (screen.screenW + kMargin) / picture.width();
}

// The signs of the range are dropped, so a step never leads back. The loops below end only if the
// steps are above zero.
int draw(Random& random, SeaDistRanges::Range range) {
    return random.between(std::abs(range.low), std::abs(range.high));
}

}  // namespace

Ref<Group> createSkyBack(SeaContext& sea, Group& insertTo, const Sheet& sheet) {
    const Screen& screen = sea.screen;
    const auto group = insertTo.addGroup({screen.halfW, 0});
    const auto sky = sheet.createSingleObj(group, "sky_back", {0, sea.seaBottomY - kSkyAboveSea});
    stretchAcross(screen, *sky);
    // The edges are reckoned from the middle of the picture, half its scaled height up and down.
    const double top = sky->y - sky->height() * sky->yScale / 2;
    const double bottom = sky->y + sky->height() * sky->yScale / 2;
    const double width = screen.screenW + kMargin;

    // The band begins 6 beyond the screen's top and ends 2 inside the picture, so that no gap
    // opens at either end. The lower band does the same with 5 and 2.
    const double highTop = screen.topEdge - 6;
    const double highBottom = top + 2;
    const auto above = group->add<Rectangle>(0.0, (highTop + highBottom) / 2, width, highBottom - highTop);
    above->fill = common::convertColorFrom255(kHighSkyColour[0], kHighSkyColour[1], kHighSkyColour[2]);
    const double lowTop = bottom - 2;
    const double lowBottom = screen.botEdge + 5;
    const auto below = group->add<Rectangle>(0.0, (lowTop + lowBottom) / 2, width, lowBottom - lowTop);
    below->fill = common::convertColorFrom255(kSeaColour[0], kSeaColour[1], kSeaColour[2]);
    return group;
}

SeaLimits createSeaBorders(SeaContext& sea, Group& insertTo, const Filter& filter) {
    const Screen& screen = sea.screen;
    // Alpha 0 hides the rectangle, while its static body is what holds the water.
    const auto wall = [&](Point centre, Size size) {
        const auto rect = insertTo.add<Rectangle>(centre.x, centre.y, size.width, size.height);
        rect->alpha = 0;
        common::addPhBody({.obj = rect, .isStatic = true, .filter = filter});
        return rect;
    };
    // The side walls end level with the underside of the floor, so the corners are closed. The
    // floor is centred half a thickness below the sea line, which puts its top exactly on that
    // line.
    const double sideBottom = sea.seaBottomY + kWallThickness;
    const double sideY = sideBottom - screen.screenH / 2;
    return {
        .bot = wall({screen.halfW, sea.seaBottomY + kWallThickness / 2}, {2 * screen.screenW, kWallThickness}),
        .left = wall({screen.leftEdge - kWallThickness / 2, sideY}, {kWallThickness, screen.screenH}),
        .right = wall({screen.rightEdge + kWallThickness / 2, sideY}, {kWallThickness, screen.screenH}),
    };
}

int Sea::maxCountFor(double seaWidth) {
    const double width = std::clamp(seaWidth, 2148.0, 3172.0);
    // Runs in a straight line from 1500 particles at a width of 2148 to 2300 at 3172, and stays
    // there beyond either end. A width of 2660 is halfway and gives 1900.
    return static_cast<int>(std::lround(1500 + (width - 2148) / (3172 - 2148) * 800));
}

Sea::Sea(SeaContext& sea, Group& insertTo, std::string_view fileName, const SeaLimits& seaLimits,
         std::optional<double> x) {
    // Measured between the wall centres, so it is a wall's thickness more than the open water.
    const double width = seaLimits.right->x - seaLimits.left->x;
    system_ = insertTo.add<LiquidSystem>(std::string(fileName), LiquidSettings{.particleRadius = 12,
                                                                               .imageRadius = 14,
                                                                               .gravityScale = 9,
                                                                               .strictContactChecking = true,
                                                                               .maxCount = maxCountFor(width)});
    // The floor's centre is 50 under the sea line, so the block's centre lies 110 above that line.
    const Point centre{x.value_or(sea.screen.halfW), seaLimits.bot->y - 160};
    // The 50 taken off each half is half a wall's thickness, which brings the block's sides to the
    // walls' inner faces. With a height of 180 either way it reaches from 290 above the sea line
    // to 70 below it.
    const Size half{width / 2 - 50, 180};
    system_->addGroup(
        {.box = {centre.x - half.width, centre.y - half.height, centre.x + half.width, centre.y + half.height},
         .color = {0.1, 0.6, 0.5, 1},
         .barrier = true});
    // The box is centred on the floor and wider than the water, 1.6 times the width in all, so
    // that it also takes in particles that have strayed past the walls.
    const Point bot = seaLimits.bot->position();
    box_ = {bot.x - 0.8 * width, bot.y - sea.screen.screenW, bot.x + 0.8 * width, bot.y + sea.screen.screenW};
}

void Sea::clearAll() {
    // The system can be gone already, removed apart from this object, and then there is nothing to
    // empty.
    if (!system_->isRemoved()) system_->destroyInBox(box_);
}

Ref<Group> createSeaGradient(SeaContext& sea, Group& insertTo, const Sheet& sheet, double alpha) {
    const Screen& screen = sea.screen;
    const auto group = insertTo.addGroup({screen.halfW, 0});
    group->alpha = alpha;
    const double top = sea.seaBottomY - kGradientAboveSea;
    const auto gradient = sheet.createSingleObj(group, "water_back");
    stretchAcross(screen, *gradient);
    gradient->anchorY = 0;
    gradient->y = top;
    if (screen.topEdge < -kMargin) {
        // A tall screen: the mirrored copy carries the deep water on down.
        const auto deeper = sheet.createSingleObj(group, "water_back");
        deeper->xScale = gradient->xScale;
        deeper->yScale = -gradient->yScale;
        deeper->anchorY = 0;
        // With a negative yScale and its anchor at the top, the copy grows upwards from y. If the
        // scaled height is 400, the first picture covers top to top + 400 and the copy top + 398
        // to top + 798, deep edges together.
        deeper->y = top + 2 * gradient->height() * gradient->yScale - kOverlap;
    } else {
        // One picture is enough here: it is stretched to end 5 below the screen's bottom edge.
        gradient->yScale = (screen.botEdge - top + 5) / gradient->height();
    }
    return group;
}

void createFog(SeaContext& sea, Group& insertTo, const Sheet& sheet, double lastPieceX,
               SeaDistRanges::Range distRange) {
    Random& random = sea.random;
    for (double x = random.between(800, 1500); x < lastPieceX; x += draw(random, distRange)) {
        const auto fog = sheet.createSingleObj(insertTo, "fog", {x, 1.0 * random.between(480, 700)});
        // Makes the bank 1 to 2.5 times as tall, on top of the sheet's own scale.
        fog->yScale *= random.between(10, 25) * 0.1;
        switch (random.between(1, 4)) {
            case 1: fog->xScale = -fog->xScale; break;
            case 2: fog->yScale = -fog->yScale; break;
            case 3:
                fog->xScale = -fog->xScale;
                fog->yScale = -fog->yScale;
                break;
            default: break;
        }
    }
}

void createDecorativeRocks(SeaContext& sea, Group& insertTo, const Sheet& sheet, const DecorativeRocksParams& params) {
    Random& random = sea.random;
    const SeaDistRanges::Range start = params.startRange.value_or(SeaDistRanges::Range{-700, 300});
    // The loop has no step of its own; x moves on in the body, once the rock has been placed. A
    // start at or beyond lastPieceX gives no rocks.
    for (double x = random.between(start.low, start.high); x < params.lastPieceX;) {
        const std::string frame = "rock_back" + std::to_string(random.between(1, params.numTypes));
        const auto rock = sheet.createSingleObj(insertTo, frame);
        // Anchored at its foot, the rock grows upwards when scaled and its foot stays 70 below the
        // sea line.
        rock->anchorY = 1;
        rock->setPosition({x, sea.seaBottomY + 70});
        x += draw(random, params.distRange);
        const auto tenths = [&random](int low, int high) { return random.between(low, high) * 0.1; };
        if (params.depth == RockDepth::Mid) {
            rock->scale(tenths(8, 12), tenths(8, 12));
        } else {
            // One back rock in three is a thin, tall one: 0.8 to 0.9 wide and 1.3 to 1.6 high,
            // against 1 to 1.3 both ways.
            const bool narrow = random.between(1, 3) == 1;
            rock->scale(narrow ? tenths(8, 9) : tenths(10, 13), narrow ? tenths(13, 16) : tenths(10, 13));
            rock->alpha = 0.3;
        }
    }
}

}  // namespace romp
