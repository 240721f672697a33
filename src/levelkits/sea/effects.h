#pragma once

#include "platform/core/Ref.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"

namespace romp {

struct SeaContext;

/// What a broken thing is, which sets how heavy it is and how hard it is thrown.
enum class PieceKind { Other, ShipPart, CrewMember, Gem };

struct ExplodeParams {
    PieceKind kind = PieceKind::Other;
    /// Leaves the piece with its body, for its owner to put back; else it fades and loses its body.
    bool skipRemoveBody = false;
    double removeBodyDelay = 3000;
    double finalAlpha = 0;
    Callback onComplete;
};

/// Blows a piece off under physics: a dynamic sensor body that keeps any shapes it had, a push down and a spin.
void explodePiece(SeaContext& sea, DisplayObject& piece, ExplodeParams params = {});

struct WaveParams {
    /// What falls into the sea, in the group that the circle joins.
    DisplayObject& obj;
    double sizeRatio = 1;
    double delay = 0;
    double offX = 0;
    double offY = 0;
    double density = 1;
    /// The ship drops its circle where it is; anything else 200 units before itself.
    bool atObject = false;
};

/// A heavy invisible circle that plunges into the water for a moment and raises a wave.
void createWaveCircle(SeaContext& sea, const WaveParams& params);

/// Smoke where a bomb struck, directly in front of the ship while there is one, sinking with the rock as the course
/// moves it unless it `stays`.
void showHitSmoke(SeaContext& sea, DisplayObject& hitObj, Point at, bool stays = false);

/// A burst of splinters just in front of the rock, at a point of its group.
void showRockParticles(SeaContext& sea, DisplayObject& rock, Point at);

}  // namespace romp
