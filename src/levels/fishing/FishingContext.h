#pragma once

#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "sheets/Sheet.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
class Random;
struct Screen;
}  // namespace romp

namespace romp::fishing {

/// A cast is taken only while `Fishing`.
enum class FishingState { Intro, Fishing, Catching, EmptyCatch, Map };

/// What all things of the level share: its state, sheets and sounds. The level owns it, and it outlives them.
struct FishingContext {
    explicit FishingContext(LevelContext& level);

    LevelContext& level;
    const Screen& screen;
    Random& random;
    const Sheet mainSheet;
    const Sheet wavesSheet;
    const Sheet rodSheet;
    const Sheet propsSheet;
    SoundsTable soundsTable;
    FishingState fishingState = FishingState::Intro;
    Hint castHint;

    /// Whether the intro is over and the map has yet to show.
    bool isUnderWay() const { return fishingState != FishingState::Intro && fishingState != FishingState::Map; }
    /// Lets the player cast, and has the hint hand show how: first after a while, then at that interval.
    void inviteCast(double hintIntervalMs, bool firstDelayAsNormal = false);

    bool oneIn(int total) const;
    Timer after(double delayMs, Callback callback) const;
};

/// The path of a file in the level's folder.
std::string resource(std::string_view fileName);

/// Shows the object only inside a rectangle round the origin of its mask.
void clipTo(DisplayObject& object, Size size);

}  // namespace romp::fishing
