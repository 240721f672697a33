/*
 * Builds a rock from six separate pictures under one group, with a single static sensor body on
 * the group. A bomb hit switches that body off, throws the pieces apart and fades the group; reset
 * undoes this from the places noted in the constructor. state_ ties the two together: hitByBomb
 * acts only on a rock that is not yet shattered, and reset rebuilds only one that is.
 */
#include "levelkits/sea/Rock.h"

#include <algorithm>
#include <string>

#include "levelkits/sea/effects.h"
#include "levelkits/sea/shapes.h"
#include "platform/core/Random.h"
#include "sheets/Sheet.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

// The order of the points matters: the first places the frame ending in _p1, the last the one
// ending in _p6. With kPieceOffset added, the first point here becomes (-68.85, -408.35).
constexpr RockLayout kSeaRocks[] = {
    {{{96.15, 91.65}, {189.95, 100.4}, {110.9, 213.45}, {226.3, 261.75}, {130.2, 341.75}, {170.35, 429.15}}},
    {{{187.2, 49.95}, {97.25, 170.4}, {249.4, 169.2}, {123.1, 297.45}, {261.75, 327.25}, {175.85, 421.55}}},
    {{{192.05, 91.35}, {89.45, 192.05}, {199.5, 219.85}, {92.05, 331.5}, {228.35, 344.6}, {161.65, 441.15}}},
    {{{201.1, 77.35}, {100.25, 196.95}, {216.5, 191.55}, {251.95, 333.2}, {111.15, 375.25}, {174.9, 441.4}}},
};
constexpr RockLayout kOctopusRocks[] = {
    {{{172.5, 72}, {119.5, 248.95}, {191.5, 250.9}, {104.5, 461.4}, {237.5, 435.4}, {180, 719.9}}},
    {{{78.5, 143.5}, {154, 183.5}, {85, 430.95}, {178.5, 316}, {195.5, 509.5}, {148, 758.45}}},
    {{{118.5, 117}, {92, 310}, {197.5, 258.5}, {100.5, 467.95}, {191, 454.95}, {143.5, 708.45}}},
};
// From the layout's corner to the rock's origin, at its foot.
constexpr Point kPieceOffset{-165, -500};

// Above the sea's floor line, so that the foot sinks out of sight.
constexpr double kRockFootBelowSea = 60;
constexpr double kHighRockXScale = 1.1;
constexpr double kHighRockYScale = 1.7;

// The wave of a final rock of the octopus sea drops a little left of it, as a wreck piece's does.
constexpr double kFinalRockWaveOffX = 170;

constexpr double kFadeDelayMs = 2000;
constexpr double kFadeMs = 600;

}  // namespace

// The look refers to the sheet and does not own it, so the sheet must live as long as the look is
// used.
RockLook seaRocksLook(const Sheet& sheet) {
    return {sheet, kSeaRocks, rockShapesSeaRocks};
}

RockLook octopusRocksLook(const Sheet& sheet) {
    return {sheet, kOctopusRocks, rockShapesOctopus};
}

Rock::Rock(SeaContext& sea, const CourseRow& row, double x, Group& layer, const RockLook& look)
    : SeaObject(sea, row, x) {
    const int kinds = static_cast<int>(look.layouts.size());
    // A type given by the row is forced into range: 9 becomes 3 with the three octopus layouts.
    // Without one the kind is drawn at random.
    rockKind_ = row.rockType ? std::clamp(*row.rockType, 1, kinds) : sea.random.between(1, kinds);
    const bool tall = row.type == CourseType::RockH && !row.rockFinalOctopus;
    const auto group = layer.addGroup();
    group->myName = "rock";
    show(group, row.y.value_or(sea.seaBottomY + kRockFootBelowSea + row.offY.value_or(0)));

    const RockLayout& layout = look.layouts[rockKind_ - 1];
    for (size_t i = 0; i < layout.size(); ++i) {
        const std::string frame = "rock" + std::to_string(rockKind_) + "_p" + std::to_string(i + 1);
        pieces_.push_back(look.sheet.createSingleObj(group, frame, layout[i] + kPieceOffset));
        // Places are relative to the group, so they still hold for reset after the rock has moved
        // along the course.
        piecePlaces_.push_back(pieces_.back()->position());
    }
    // A scale in the row wins over the default, separately for each axis. The scales must be set
    // before the width and the body below, which both use them.
    group->xScale = row.xSc.value_or(tall ? kHighRockXScale : 1);
    group->yScale = row.ySc.value_or(tall ? kHighRockYScale : 1);
    w_ = group->width() * group->xScale;
    common::addPhBody({.obj = group,
                       .bodyData = look.shapes(rockKind_, row.type),
                       .isStatic = true,
                       .isSensor = true,
                       .filter = sea.filters.rocks,
                       .friction = 0.3,
                       .xScale = group->xScale,
                       .yScale = group->yScale});
}

void Rock::hitByShip(double shipY) {
    showRockParticles(sea_, *root_, {root_->x - 50, shipY + 70});
}

void Rock::hitByBomb(Point bomb) {
    // A second bomb must not throw the pieces again or restart the fade.
    if (state_ == SeaState::Shattered) return;
    state_ = SeaState::Shattered;
    // The body is switched off rather than removed, so that reset can switch the same one on
    // again.
    if (Body* body = root_->body()) body->setActive(false);
    sea_.sounds.playSound("rock_explode");
    for (const Ref<DisplayObject>& piece : pieces_)
        explodePiece(sea_, *piece, {.skipRemoveBody = true});
    // The fade ends 2600 ms after the hit, and only then do the pieces lose their bodies and
    // transitions. The callback uses this rock, and reset cancels it if it is still waiting.
    common::gradualAlpha(
        {.obj = root_.ref(), .v1 = 0, .dur = kFadeMs, .del = kFadeDelayMs, .transIndex = 1, .func = [this] {
             for (const Ref<DisplayObject>& piece : pieces_) {
                 common::cancelAllTrans(piece);
                 common::removeAndClearPhBody(piece);
             }
         }});
    showRockParticles(sea_, *root_, {bomb.x + 50, bomb.y - 50});
    showHitSmoke(sea_, *root_, {bomb.x - 100, bomb.y}, isHitAnywhere());
    createWaveCircle(sea_, {.obj = *root_, .offX = row_.rockFinalOctopus ? kFinalRockWaveOffX : 0});
}

// Can come before, during or after the fade, so it repeats the cleaning up that the fade's
// callback may not have done.
void Rock::reset() {
    common::cancelAllTrans(root_.ref());
    root_->alpha = 1;
    if (state_ == SeaState::Shattered) {
        if (Body* body = root_->body()) body->setActive(true);
        for (size_t i = 0; i < pieces_.size(); ++i) {
            DisplayObject& piece = *pieces_[i];
            common::cancelAllTrans(pieces_[i]);
            // The callback may already have taken the body off. One still there goes before the
            // piece is put back in place, so that physics does not carry it away again.
            if (piece.body()) common::removeAndClearPhBody(pieces_[i]);
            piece.alpha = 1;
            piece.rotation = 0;
            piece.setPosition(piecePlaces_[i]);
        }
    }
    state_ = SeaState::Untouched;
}

}  // namespace romp
