#pragma once

#include <array>
#include <string>
#include <string_view>

#include "characters/characterTypes.h"
#include "platform/display/Geometry.h"
#include "toolkit/common/folders.h"

namespace romp::bridge {

inline const std::string kLevelDir = common::levelsDir + "bridge/";

// Places on the bridge are in the coordinates of the camera's front layer, whose y 0 is the middle of the screen.

/// Where each run onto the bridge starts.
constexpr Point kRunStart{-850, 200};
/// The bridge has ten segments of four planks, and a closing plank at the end; so many units each.
constexpr int kSegments = 10;
constexpr int kPiecesPerSegment = 4;
constexpr double kPieceWidth = 414;
/// The closing plank, where a flight ends.
constexpr double kFlightEndX = kSegments * kPiecesPerSegment * kPieceWidth;
constexpr double kBridgeX = -250;
constexpr double kBridgeY = 100;
constexpr Point kPlanksAt{767, 90};

/// A pirate who loses the balloon starts again from the last of these passed, counted from x 0.
constexpr std::array<double, 2> kCheckpoints{(kFlightEndX - kRunStart.x) / 3, 2 * (kFlightEndX - kRunStart.x) / 3};

/// The flight's steady drift, in units a tick.
constexpr double kDrift = 17;

/// What changes from one crossing to the next: the birds grow in number and speed, and the last pirate lands lower.
struct CrossingRow {
    int birds;
    int birdSpeed;  ///< the slowest, in units a tick; the fastest is 1.4 times that
    bool landsLow;
};

constexpr std::array<CrossingRow, 4> kCrossings{{{1, 6, false}, {2, 6, false}, {2, 9, false}, {3, 9, true}}};
constexpr int kMostBirds = 3;

/// Each pirate's own numbers at the entrance, on the bridge and in the air.
struct PirateRow {
    CharacterType type;
    Side entranceSide;
    double entranceFromMiddle;  ///< x from the middle of the screen
    double entranceAboveBottom;
    double hiddenBeyondEdge;  ///< how far beyond its screen edge it waits before the walk-in
    Point waitingSpot;        ///< at the bridge start
    Point farRockSpot;        ///< from the end rock's high point
    std::string_view farFigure;
    double farFigureX;
    double standingBalloonX;
    double flyLimitYmin;  ///< the highest it may rise
    double flyLimitYmax;  ///< the balloon gives out below this
    int grabFrame;        ///< of the lift-off, at which the hand closes on the ribbon
    Point handOffset;     ///< of the balloon in the lower arm
    double birdAimAbove;  ///< how far above the pirate the birds aim
    double birdMargin;    ///< how far above the lower limit the lowest bird flies
};

/// In the order in which they wait to cross.
constexpr std::array<PirateRow, 4> kPirates{{
    {CharacterType::Girl,
     Side::Right,
     -480,
     70,
     700,
     {-770, -50},
     {-200, 830},
     "girl_white",
     60,
     740,
     -610,
     600,
     4,
     {-15, 100},
     680,
     800},
    {CharacterType::Granny,
     Side::Left,
     520,
     70,
     700,
     {-1000, 350},
     {-900, 100},
     "granny_white",
     -110,
     780,
     -525,
     640,
     6,
     {-20, 150},
     760,
     870},
    {CharacterType::Captain,
     Side::Right,
     -800,
     50,
     1000,
     {-570, -160},
     {-750, 320},
     "captain_white",
     -60,
     790,
     -430,
     700,
     1,
     {-15, 150},
     850,
     920},
    {CharacterType::Dufus,
     Side::Left,
     850,
     50,
     1000,
     {-1070, 460},
     {-600, -80},
     "dufus_white",
     -175,
     790,
     -260,
     730,
     2,
     {-30, 200},
     1000,
     1030},
}};

}  // namespace romp::bridge
