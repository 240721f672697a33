#pragma once

#include <deque>
#include <vector>

#include "levels/natives/stations/DigStation.h"
#include "levels/natives/stations/Natives.h"
#include "levels/natives/stations/Shooting.h"
#include "levels/natives/stations/SlingStation.h"
#include "levels/natives/stations/StatueStation.h"

namespace romp::natives {

/// The stations along the jungle path, and how the jungle drives them: it finds the one that the pirates stand at,
/// walks them to their places there, lets it answer taps, frames it with the camera until it is completed, and hands
/// it the frames and the walk swipes.
class Stations {
public:
    /// `onChase` comes when the statue's alarm has gone off, and the natives of the stations are gone from their
    /// places.
    Stations(Jungle& jungle, Callback onChase);

    /// Every frame, but for those of the chase.
    void update();
    const StatueStation& statue() const { return statueStation_; }

private:
    /// Answers whether it entered a station.
    bool findStation();
    std::deque<SlingStation> makeSlingStations();
    void enter(Station& station);
    void updateCamera();

    Jungle& jungle_;
    Natives natives_;
    Shooting shooting_;
    std::deque<SlingStation> slingStations_;
    DigStation digStation_;
    StatueStation statueStation_;
    std::vector<Station*> list_;
    Callback onChase_;
};

}  // namespace romp::natives
