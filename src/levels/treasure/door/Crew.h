#pragma once

#include <optional>

#include "game/LevelContext.h"
#include "levelkits/walking/Walker.h"
#include "levels/treasure/door/state.h"
#include "platform/core/Cue.h"
#include "platform/time/Timer.h"

namespace romp::treasure {

/// The four before the door. The girl and the dufus walk in at once; the captain and the granny wait off screen
/// until the door rises.
class Crew {
public:
    Crew(LevelContext& level, Group& charsGr, Point xMark, const DoorState& state);
    ~Crew();

    // In the order in which they are made.
    Walker captain;
    Walker dufus;
    Walker girl;
    Walker granny;

    /// The girl and the dufus come up to the door; `onGirlThere` when she stands.
    void walkIn(Callback onGirlThere);
    /// The girl's reminder to look at the mark, after the delay or after a while. It re-arms itself.
    void scheduleGirlPoint(std::optional<double> delayMs = {});
    /// The girl's one timer, which the reminder and the cheers share. It goes with the crew.
    Timer& girlTimer() { return girlTimer_; }

    /// At each gem that goes into its socket.
    void reactToPlacement(int placed);
    /// With a chance, the dufus shows what he thinks of a gem that fell.
    void reactToMiss();
    void reactToFailedCopy();
    void reactToCopy();
    /// The last lock has fallen: the girl and the dufus show their victory, and the reminder stops.
    void showVictory();
    /// The door begins to rise: all four cheer for good, the captain and the granny once they have run in.
    void celebrate();

private:
    Character& girlChar() const { return girl.character; }
    Character& dufusChar() const { return dufus.character; }

    LevelContext& level_;
    Random& random_;
    const DoorState& state_;
    bool hasCelebrated_ = false;
    Subscription errands_;
    Timer girlTimer_;
    /// Owns the reactions handed to the characters, who outlive the door.
    Cue reactions_;
};

}  // namespace romp::treasure
