#pragma once

#include "game/HelpHand.h"
#include "game/Level.h"
#include "game/kit/treasures.h"
#include "levels/cave/maze/Cavern.h"
#include "levels/cave/maze/MazeCrew.h"
#include "levels/cave/maze/Quakes.h"

namespace romp::cave {

/// The first part of the cave: ten floors of doors, through which the player sends the granny up to the finish door,
/// with the girl and the captain behind her. `onFinished` comes once all three have gone through it.
class Maze {
public:
    Maze(LevelContext& context, const TreasureMatrix& treasures, Callback onFinished);
    ~Maze();

    void playSong();
    void levelOnCollectObject(const CollectEvent& event);
    /// Ends the walking and the quakes, and moves the crew's postures into `group`, standing still at its origin. The
    /// crew stays in the hands of the cast; the maze may go.
    void releaseCrew(Group& group);

    const Cavern& cavern() const { return cavern_; }
    const MazeCrew& crew() const { return crew_; }

private:
    void onDoorTap(DoorPlace place);
    void onFrame();
    void releaseHelp();

    LevelContext& level_;
    Cavern cavern_;
    MazeCrew crew_;
    Quakes quakes_;
    Hint hint_;
    Subscription frames_;
    bool isReleased_ = false;
};

}  // namespace romp::cave
