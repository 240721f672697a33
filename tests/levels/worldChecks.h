#pragma once

#include <array>

#include "platform/display/Display.h"
#include "platform/physics/Physics.h"
#include "playtest/Game.h"

namespace romp::test {

/// How many pixels of the screen let the display's background through, as the next picture would show it.
inline int backgroundGaps(Display& display) {
    // Whatever lets the background through changes with it.
    display.background = {1, 0, 1};
    const Bitmap onPink = display.capture();
    display.background = {0, 1, 0};
    const Bitmap onGreen = display.capture();
    int gaps = 0;
    for (int y = 0; y < onGreen.height(); ++y) {
        for (int x = 0; x < onGreen.width(); ++x)
            gaps += onGreen.at(x, y).g - onPink.at(x, y).g > 25;
    }
    return gaps;
}

/// Goes home from wherever the game is, waits for the leaving to settle, and counts the display objects, bodies and
/// textures that live on. A level that leaves nothing behind brings them back to the same numbers at every leaving.
inline std::array<int, 3> leaveAndCount(Game& game) {
    Runtime& runtime = game.runtime();
    game.app().navigation().backToHome();
    game.player().waitForScene("navHome");
    game.player().wait(3000);
    return {runtime.display().objectCount(), runtime.physics().bodyCount(), runtime.display().textureCount()};
}

}  // namespace romp::test
