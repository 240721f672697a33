#pragma once

namespace romp {

/// From now on a connection to the X display that breaks ends the game as Xlib would, through `exit` with status 1,
/// whose handlers write the saves still on their way first; but with one line on standard error that says why, in
/// place of Xlib's own, which begins with the name that the window library was given for the game.
void endOnLostDisplay();

}  // namespace romp
