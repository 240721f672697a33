#pragma once

#include <functional>
#include <optional>

#include "levelkits/sea/ShipFigure.h"
#include "platform/physics/Body.h"

namespace romp {

class BombHandler;
class FinalRock;
class Rock;
class SimpleSwipeListener;
class View;

/// Why the crew cheers.
enum class Cheer { Jump, BeatOctopus };

/// Why a voyage goes back to its last checkpoint.
enum class RestartReason { Crash, FinalStructureNoCollectedBombs, BombsUsed };

struct ShipParams {
    /// The object layer, where the course lies.
    Group& insertTo;
    /// Receives the swipe area on top of all it holds.
    Group& levelGr;
    const Sheet& mainSheet;
    const Sheet& crewSheet;
    ShipSounds& sounds;
    BombHandler& bombHandler;
    Point position{500, 500};
    Filter filter;
    double minIntervalBetweenFire = 100;
    /// The level's reaction to running into a rock ahead.
    std::function<void(Rock&)> shipRockCrash;
    /// Stops the camera.
    Callback stopCamera;
    Callback onReachedFinalStructure;
    Callback showSwipeHelp;
    std::function<void(RestartReason)> levelRestart;
    /// A tap fires nothing while this answers true, as while the dufus is still throwing.
    std::function<bool()> holdFire;
    /// Shakes when the ship breaks apart.
    View* view = nullptr;
};

/// The player's ship: its pictures and crew floating as one body on the water. A swipe up anywhere makes it jump, the
/// higher the longer the swipe; a tap on it fires the bomb picked up last. It picks up the bombs it touches, sets off
/// the sensors it enters, and breaks apart on a rock ahead.
class Ship {
public:
    Ship(SeaContext& sea, ShipParams params);
    ~Ship();

    Group& group() const { return figure_.group(); }
    ShipCrew& crew() { return figure_.crew(); }
    const ShipProgress& progress() const { return figure_.progress; }
    double initY() const { return init_.y; }
    bool isJumping() const { return jumping_; }
    /// Swipes make no jump while it is held back, as when the octopus has it in its grip.
    void setJumpAllowed(bool allowed) { jumpAllowed_ = allowed; }
    /// The rock it broke on, until the restart.
    Rock* crashRock() const { return crashRock_; }
    /// The octopus that has it in its grip, until the restart.
    const DisplayObject* crashOctopus() const { return crashOctopus_; }
    /// Wrecked on a rock or by an octopus: it neither jumps nor fires nor meets anything until the restart.
    bool isCrashed() const { return crashRock_ || crashOctopus_; }
    /// The octopus has caught it: from now on it takes no gesture, and its crash lifts it out of the water.
    void caughtByOctopus(const DisplayObject& octopus) { crashOctopus_ = &octopus; }
    bool reachedStopCameraSensor() const { return figure_.progress.atFinalObject; }
    bool reachedBombsBeforeFinalStructure() const { return reachedBombs_; }
    /// The level's gem is won: from now on the captain idles as one who has it.
    void setGotGem() { figure_.progress.gotGem = true; }
    /// Calms a ship that bounces off the water in the first frames of an attempt, once an attempt.
    void calmFirstBounce(int frameOfAttempt);
    /// The smoke of its shots goes into two groups of the object layer, made just behind the ship: this puts them in
    /// front of all that the layer holds so far.
    void bringSmokeToFront();

    /// Lets it fall into the water and take gestures, now or after the delay.
    void init(std::optional<double> delayMs = {});
    /// Fires the next bomb or household, by the weapon in use, when one is held and none was fired too lately.
    void fire();
    /// A jump of a swipe's strength, 0 to 1, unless it is wrecked or already high.
    void jump(double ratio);
    /// Breaks apart on the rock or in the octopus's grip, and the level restarts once the pieces have faded.
    void crash();
    /// Whole again at its start, at rest, and firing no faster than it did on the course.
    void reset();
    /// Drops a swipe that is being drawn.
    void cancelSwipe();
    /// Happy voices: now and then at a jump, or the whole crew's victory lines when an octopus is beaten.
    void shipCharsPositiveSounds(Cheer cheer);
    void shipCharsNegativeSounds();
    /// The octopus shakes every bomb held off the ship, each at one of a few places along the hull.
    void dropBombsByOctopus();

private:
    void start();
    void onCollision(const CollisionEvent& event);
    void landingPoll(double rise, double riseMs);
    void soundOnTouchWater(double height);
    /// The puffs of a shot: its black smoke goes into the final structure's group with a bomb fired into it.
    void smokeFor(DisplayObject& bomb, Group* structure);

    SeaContext& sea_;
    ShipParams params_;
    Owned<Group> whiteSmoke_;
    Owned<Group> blackSmoke_;
    ShipFigure figure_;
    const Point init_;
    double minIntervalBetweenFire_;
    double timeSinceLastFire_ = -10000;
    double lastCharJumpSoundTime_ = -20000;
    bool initialized_ = false;
    bool jumpAllowed_ = true;
    bool jumping_ = false;
    bool reachedBombs_ = false;
    bool hasFiredSeaStructureJumping_ = false;
    bool initVelocityAdjusted_ = false;
    Rock* crashRock_ = nullptr;
    const DisplayObject* crashOctopus_ = nullptr;
    Owned<DisplayObject> swipeRect_;
    Ref<SimpleSwipeListener> swipe_;
    Timer poll_;
};

}  // namespace romp
