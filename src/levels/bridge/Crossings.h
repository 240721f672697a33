#pragma once

#include <algorithm>
#include <vector>

#include "characters/Character.h"
#include "characters/Posture.h"
#include "game/HelpHand.h"
#include "levels/bridge/Stage.h"
#include "levels/bridge/layout.h"
#include "platform/display/Owned.h"
#include "platform/display/Shapes.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::bridge {

inline constexpr double kCurtainMs = 500;

/// One pirate, with what the level keeps of it.
struct Pirate {
    Character& character;
    const PirateRow& row;
    bool hasMovedToBridge = false;
    Owned<Shape> button;
    Ref<DisplayObject> farBack;
    double entranceX = 0;
    double entranceY = 0;
    double hiddenX = 0;

    Posture& right() const { return character.right(); }
    Posture& left() const { return character.left(); }
};

/// What the entrance, the flight and the landing share of the crossings: the four pirates, the one crossing now, how
/// many have set out and how often a flight started again, the hint and the curtain. The level owns it.
class Crossings {
public:
    explicit Crossings(Stage& stage) : stage_(stage) {}

    std::vector<Pirate> crew;
    Pirate* current = nullptr;
    int crossingCount = 0;
    int restartCount = 0;
    Hint hint;
    /// Made over everything else, once the entrance is first shown.
    Ref<Curtain> curtain;

    const CrossingRow& crossingRow() const { return kCrossings.at(std::clamp(crossingCount, 1, 4) - 1); }
    Pirate& pirateOf(CharacterType type);
    /// Those who have crossed stand on the far rock, facing back; while landing, the pirate crossing goes behind them.
    void placeCrossedCrew(bool landing);

private:
    Stage& stage_;
};

}  // namespace romp::bridge
