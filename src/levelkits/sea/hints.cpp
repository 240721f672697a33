#include "levelkits/sea/hints.h"

#include "game/View.h"
#include "levelkits/sea/SeaCamera.h"
#include "levelkits/sea/Ship.h"
#include "toolkit/Screen.h"

namespace romp {

Hint showJumpHint(HelpHand& hand, const Screen& screen, SeaCamera& camera) {
    return hand.startHelp({.x = screen.halfW,
                           .y = screen.botEdge - 400,
                           .type = HelpType::Swipe,
                           .subType = HelpDirection::Up,
                           .firstDelay = 0,
                           .loops = 1,
                           .group = camera.view().group().get()});
}

Hint showFireHint(HelpHand& hand, const Ship& ship, SeaCamera& camera) {
    const Group& figure = ship.group();
    return hand.startHelp({.x = figure.x,
                           .y = figure.y,
                           .firstDelay = 0,
                           .delay = 700,
                           .loops = 2,
                           .group = camera.view().group().get()});
}

}  // namespace romp
