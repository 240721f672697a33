/*
 * Starts the helping hand's three gestures for the sea game, each through HelpHand::startHelp with
 * the camera view's group as the hand's parent. What differs between them is where the hand's
 * point comes from: the screen's edges, or the ship's position.
 */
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

Hint showJumpHintAtShip(HelpHand& hand, const Ship& ship, SeaCamera& camera) {
    Group& view = *camera.view().group();
    // The ship's position is in its parent's coordinates and the hand needs the view's, so the
    // point goes by way of content coordinates. The 200 is added before that, so it counts in the
    // parent's units, downwards as y grows.
    const Point at =
        view.contentToLocal(ship.group().parent()->localToContent(ship.group().position() + Point{0, 200}));
    return hand.startHelp({.x = at.x,
                           .y = at.y,
                           .type = HelpType::Swipe,
                           .subType = HelpDirection::Up,
                           .firstDelay = 0,
                           .loops = 1,
                           .group = &view});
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
