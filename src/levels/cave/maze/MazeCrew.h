#pragma once

#include <vector>

#include "characters/Character.h"
#include "levels/cave/maze/DoorTable.h"
#include "platform/core/Cue.h"
#include "platform/display/Mask.h"
#include "platform/time/Timer.h"

namespace romp::cave {

class Cavern;

/// How far a character has come with its door.
enum class Passage { None, ToDoor, Inside, Out };

/// What a character may do when something happens: all, a face only, or nothing.
enum class Readiness { None, Face, All };

/// One of the three in the maze.
struct Caver {
    Character& character;
    Ref<Group> group;  ///< in the front layer, holding its postures and, while it passes a door, the door's mask
    double feetY;      ///< below a floor's line
    double exitRatio;  ///< of the walk out of a door
    Passage passage = Passage::None;
    const Door* entrance = nullptr;  ///< the door it heads for or passes through
    int row = 1;
    int bestRow = 1;  ///< the granny's: the highest floor she has come out on
    bool finished = false;
    /// A follower's wait before it heads for the finish.
    Timer timer;

    Posture& shown() const { return character.getActive(); }
    double x() const { return shown().group->x; }
};

/// The granny, whom the player sends through the doors, and the girl and the captain, who find their own way up behind
/// her: their walks up to the doors, through them and out, and their faces along the way.
class MazeCrew {
    /// Owns every reaction handed to the characters, who outlive the maze; made first, so that the first walk in can
    /// be tied to it.
    Cue reactions_;

public:
    MazeCrew(Cavern& cavern, Callback onAllFinished);
    MazeCrew(const MazeCrew&) = delete;
    MazeCrew& operator=(const MazeCrew&) = delete;

    // Made in this order, so that the granny is drawn in front and the captain at the back.
    Caver captain;
    Caver girl;
    Caver granny;

    /// Heads for a door unless it is already passing one.
    void sendToCave(Caver& caver, DoorPlace place);
    /// Every second frame.
    void step();

    Readiness readiness(const Caver& caver) const;
    /// A treasure was collected.
    void cheerTreasure();
    /// Takes the masks off and the postures out of the maze's groups into `group`, standing still at its origin.
    void release(Group& group);

private:
    void stepWalker(Caver& caver);
    void decideFollower(Caver& follower);
    void enterDoor(Caver& caver);
    void exitDoor(Caver& caver);
    void walkOut(Caver& caver);
    void passInside(Caver& caver);
    void putOnMask(Caver& caver, DoorPlace place, bool entering);
    void takeOffMask(Caver& caver);
    void shout();
    double insideDistance(const Caver& caver) const;

    void pointAfterWalkIn();
    void faceSetOff(Caver& follower);
    void reactToFall(int entranceRow);
    void grannyExitFace(bool wentUp);
    void onFart();

    Cavern& cavern_;
    Callback onAllFinished_;
    Ref<Mask> mask_;
    std::vector<int> shoutBag_;
    bool shoutArmed_ = false;
    TimerSet faceTimers_;
};

}  // namespace romp::cave
