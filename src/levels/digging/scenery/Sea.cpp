/*
 * Draws the water and keeps two loops going. update() slides the shore water's mask a step each
 * frame for the swell. The waves run on transitions alone: rollIn() sends the first row up the
 * sand, drawBack() wets the sand and fades that row, and the end of the fade calls rollIn() again.
 * The second row meanwhile gathers where the first began, so that the restart doesn't show.
 */
#include "levels/digging/scenery/Sea.h"

#include "platform/display/Mask.h"
#include "toolkit/common.h"
#include "toolkit/widgets/layout.h"

namespace romp::digging {
namespace {

using namespace common;

constexpr double kWaveLineY = Sea::kY + 50;
constexpr double kWaveAlpha = 0.7;
constexpr double kRollInMs = 2500;
constexpr double kDrawBackMs = 2000;
/// The next wave gathers in time to stand where the first one starts again.
constexpr double kGatherDelayMs = (kRollInMs + kDrawBackMs) / 3;
// The delay is 4500 / 3 = 1500 ms and the gathering takes the other 3000, so it ends together with
// the drawing back.
constexpr double kGatherMs = kRollInMs + kDrawBackMs - kGatherDelayMs;

constexpr double kShoreWaterHeight = 180;
constexpr Size kMaskSize{340, 170};
constexpr double kStartMaskY = -220;
constexpr double kEndMaskY = -15;
constexpr double kMaskSpeed = 0.5;  // a frame

}  // namespace

Sea::Sea(Beach& beach)
    : screen_(beach.screen),
      layer_(beach.camera.layer(Layer::Sea)),
      group_(layer_.addGroup({-screen_.screenW / 4, kY})) {
    const double width = beach.length / 2 + screen_.screenW;
    repeatGraphic({.parentGr = *group_, .getObject = beach.props.mainSheet.spriteData("water"), .totalWidth = width});
    // Taken before the shore water goes into the same group, or its container would count as a
    // tile.
    std::vector<double> tileXs;
    for (const auto& tile : group_->children())
        tileXs.push_back(tile->x);
    createShoreWater(beach.props, width);

    // It lies 80 below the wave line, where the waves end their run up the sand.
    wetSand_ = beach.camera.layer(Layer::Sand).addGroup({group_->x, kWaveLineY + 80});
    wetSand_->alpha = 0;
    for (const double x : tileXs)
        beach.props.picture(*wetSand_, "wet_sand", {x, 0})->scale(2.04, 4);

    const Sheet waves(beach.runtime, "s_fishing_waves_sprite");
    waves1_ = createWaves(waves, tileXs);
    waves2_ = createWaves(waves, tileXs);
    rollIn();
}

void Sea::createShoreWater(const Props& props, double width) {
    shoreWater_ = group_->add<Container>(width + 300, kShoreWaterHeight);
    shoreWater_->myName = "shoreWater";
    shoreWater_->anchorChildren = false;
    shoreWater_->setAnchor(0, 1);
    const auto first =
        repeatGraphic({.parentGr = shoreWater_, .getObject = props.mainSheet.spriteData("water"), .totalWidth = width});
    for (const auto& tile : shoreWater_->children()) {
        changeAnchorPoint(tile, Axis::Y, 0);
        tile->scale(1, 1.08);
    }
    shoreWater_->setMask(std::make_shared<Mask>(group_->runtime(), levelsDir + "water_mask.jpg"));
    // For a screen 1000 wide the mask is stretched 1700 / 340 = 5 times, which leaves 350 to spare
    // on each side.
    shoreWater_->maskScaleX = (screen_.screenW + 700) / kMaskSize.width;
    shoreWater_->maskScaleY = 0.7 * hs(first) / kMaskSize.height;
    shoreWater_->maskY = kEndMaskY;
}

Ref<Group> Sea::createWaves(const Sheet& sheet, const std::vector<double>& tileXs) {
    const auto row = layer_.addGroup({group_->x, kWaveLineY});
    for (const double x : tileXs) {
        const auto ripple = sheet.createSprite(row, "ripple", {x, 0});
        ripple->scale(2.03, 4);
        ripple->play();
    }
    return row;
}

void Sea::update() {
    shoreWater_->maskY += kMaskSpeed;
    // From -220 the mask takes 410 frames to reach -15, and the next frame sends it back.
    if (shoreWater_->maskY > kEndMaskY) shoreWater_->maskY = kStartMaskY;
    // The mask is little wider than the screen, so it stays on its middle while the layer scrolls: anywhere else it
    // would leave a strip at one side of the screen without swell.
    shoreWater_->maskX = shoreWater_->contentToLocal(screen_.centre()).x;
}

void Sea::rollIn() {
    // The end of the fade leads here while the move and the scaling of the same length may still
    // be running; left alone, they could overwrite the values set below.
    waves1_->transitions.cancelAll();
    waves1_->alpha = kWaveAlpha;
    waves1_->yScale = 1;
    waves1_->y = kWaveLineY;
    moveXY({.obj = *waves1_, .y = kWaveLineY + 80, .dur = kRollInMs, .transIndex = moveTransIndex, .func = [this] {
                drawBack();
            }});

    waves2_->alpha = 0;
    waves2_->y = kWaveLineY - 30;
    moveXY({.obj = *waves2_, .y = kWaveLineY, .dur = kGatherMs, .del = kGatherDelayMs, .transIndex = moveTransIndex});
    gradualAlpha(
        {.obj = *waves2_, .v1 = kWaveAlpha, .dur = kGatherMs, .del = kGatherDelayMs, .transIndex = alphaTransIndex});
}

void Sea::drawBack() {
    wetTheSand();
    moveXY({.obj = *waves1_, .y = kWaveLineY + 40, .dur = kDrawBackMs, .transIndex = moveTransIndex});
    scaleObj({.obj = *waves1_, .ySc = 0.1, .dur = kDrawBackMs, .transIndex = scTransIndex});
    // Of the three transitions only this one carries the loop on.
    gradualAlpha(
        {.obj = *waves1_, .v1 = 0, .dur = kDrawBackMs, .transIndex = alphaTransIndex, .func = [this] { rollIn(); }});
}

// The offsets of both layers bring the wet sand level with the sea's tiles: a group at -250, a sea
// layer at -1000 and a sand layer at -2000 give 750. Fading in, waiting and fading out take 1000 +
// 400 + 1300 = 2700 ms, less than the 4500 ms between two waves.
void Sea::wetTheSand() {
    // The sand scrolls faster than the sea.
    wetSand_->x = group_->x + layer_.x - wetSand_->parent()->x;
    wetSand_->alpha = 0;
    gradualAlpha({.obj = *wetSand_, .v1 = 0.5, .dur = 1000, .transIndex = alphaTransIndex, .func = [this] {
                      gradualAlpha({.obj = *wetSand_, .v1 = 0, .dur = 1300, .del = 400, .transIndex = alphaTransIndex});
                  }});
}

}  // namespace romp::digging
