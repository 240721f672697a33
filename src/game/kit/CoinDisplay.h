#pragma once

#include "game/kit/DigitCounter.h"

namespace romp {

class CommonGraphics;
class GameData;
class Toolkit;

/// The player's coins in the top right corner.
class CoinDisplay {
public:
    /// Light digits stand out in a dark level, and are otherwise drawn black.
    CoinDisplay(Toolkit& toolkit, GameData& gameData, const CommonGraphics& graphics, Group& group,
                bool hasLightDigits);

    /// Rolls from a number up to the saved total.
    void incrementCoinDisplay(int from);
    /// In beta builds only: makes this the saved total and rolls up to it from 0.
    void setCoinDisplayOnBeta(int number);

private:
    void addCaptureField(Group& group, DisplayObject& icon);

    Toolkit& toolkit_;
    GameData& gameData_;
    DigitCounter digits_;
    bool isListening_ = false;
    Lifetime lifetime_;
};

}  // namespace romp
