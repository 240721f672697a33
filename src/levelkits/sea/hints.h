#pragma once

#include "game/HelpHand.h"

namespace romp {

struct Screen;
class SeaCamera;
class Ship;

/// The hand swipes up from the bottom of the screen once: how to jump the ship.
Hint showJumpHint(HelpHand& hand, const Screen& screen, SeaCamera& camera);
/// The hand swipes up once from just below the ship, as a reminder at the final structure that a jump reaches higher.
Hint showJumpHintAtShip(HelpHand& hand, const Ship& ship, SeaCamera& camera);
/// The hand taps the ship twice: how to fire.
Hint showFireHint(HelpHand& hand, const Ship& ship, SeaCamera& camera);

}  // namespace romp
