#pragma once

#include "levels/digging/Beach.h"

namespace romp::digging {

struct PuzzledParams {
    double x = 0;  ///< of what puzzles him
    double reach = 600;
    Side pointSide = Side::Left;  ///< where the missing item lies
    double pauseMs = 4000;        ///< since the last reaction, or nothing happens
    bool dufusMayScoff = true;
};

/// The captain at a station whose item he lacks: he comes near, shrugs, and points or looks the way to go.
class PuzzledReaction {
public:
    explicit PuzzledReaction(Beach& beach) : beach_(beach) {}

    void play(const PuzzledParams& params);

private:
    void shrug(const PuzzledParams& params, Side lookSide);

    Beach& beach_;
    double lastWhatTime_ = -30000;
};

}  // namespace romp::digging
