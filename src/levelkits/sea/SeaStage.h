#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/HelpHand.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaCamera.h"
#include "levelkits/sea/Ship.h"
#include "levelkits/sea/course.h"
#include "levelkits/sea/scenery.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp {

class Curtain;
class Emitter;
class FishSwarm;
class Rock;
class SeaObject;
class Snapshot;
struct Screen;
struct SeaLevelContext;

/// How far at most the ship's band is pulled left, on the widest screens.
constexpr double kShipBandPullMost = 250;
/// How far the ship's band is pulled left of where it lies on a screen as wide as the content.
double shipBandPull(const Screen& screen);

struct SeaStageParams {
    /// How softly the view follows the ship.
    double cameraDamping;
    /// The frames of an attempt count up to this, then from 1 again.
    int frameCountWrap;
};

/// What a level adds to a return to the last checkpoint.
struct CheckPointHooks {
    double delay = 0;
    /// Behind the curtain, once the kit has put the ship and the course back.
    Callback onHide;
    /// As the curtain opens, once the frames of the attempt count from 0 again.
    Callback onShow;
};

/// What the two sea levels set up and do alike: the camera that scrolls the sea with the sunbeams in its front layer,
/// the rising bubbles and the bomb store, which come before the course; and, once the level has made all that stands
/// in the object layer, the water with its walls and the curtain. Then it steers the ship each frame, shows the jump
/// and fire hints, and takes the ship through a crash and back to a checkpoint. The level's `SeaStageLevel` makes it
/// right after the context and the sky, and it outlives all else that the level makes.
class SeaStage {
public:
    SeaStage(SeaLevelContext& context, SeaStageParams params);
    ~SeaStage();

    /// The object layer, where the course, the ship and the water lie.
    Group& objectLayer() const { return camera.layer(SeaLayer::Objects); }
    /// The first object lies about two screens ahead of the camera's start, at the kit's distances.
    CoursePlacing placing();
    /// The ship as both seas have it: it crashes on a rock through `crashOnRock`, stops the camera, and has the jump
    /// hint shown from just under it. What the level adds is its end and its restart.
    ShipParams shipParams(std::function<void(RestartReason)> levelRestart, Callback onReachedFinalStructure = {});
    /// The last of the set-up, once the level has made its course, its ship and all else in the object layer: the
    /// ship's smoke comes to the front, then the water, its walls and the darkening below it, and the curtain. The
    /// ship, which starts a little above the water, drops into it, and in a build that opens the next level at once,
    /// that level is opened. From then on the stage steers this ship.
    void launch(Ship& ship);
    /// Closes over the sea for a return to a checkpoint.
    Ref<DisplayObject> curtain() const;

    /// The song, when music is on.
    void playSong();

    /// The first steps of each frame: the frame count, the water's picture, the first bounce of an attempt, the
    /// camera, and the nudges that hold the ship inside its band while the sea scrolls or stands at its end.
    void startFrame();
    int frameCount() const { return frameCount_; }
    /// At the top of the highest jump the flag would rise beyond the top of the screen: the sea goes down with it
    /// instead. Not while the pieces of a wrecked ship fly where they will.
    void keepFlagInView();

    /// The hand shows how to jump the ship, or how to fire until a bomb is fired.
    void showSwipeHelp();
    void showTapHelp();
    void stopHint() { hint_.stop(); }

    /// Stops the hint and the camera, and brings the view to the object.
    void stopAt(const DisplayObject& object);
    /// The ship breaks up on the rock, once the physics has finished the step that reported the contact.
    void crashOnRock(Rock& rock);
    /// The octopus has caught the ship: the view turns to it, and the ship breaks up in its grip a moment later.
    void crashOnOctopus(const DisplayObject& octopus);
    /// Behind the curtain, the ship, its bombs, the fish and the course go back to the last checkpoint passed, and the
    /// camera moves on from there.
    void backToCheckPoint(const std::vector<std::unique_ptr<SeaObject>>& objects, FishSwarm& fish,
                          CheckPointHooks hooks);

    SeaLevelContext& context;
    SeaCamera camera;
    Owned<Group> beams;
    Owned<Emitter> bubbles;
    BombHandler bombHandler;

private:
    void holdShipInBand();

    const SeaStageParams params_;
    Ship* ship_ = nullptr;
    SeaLimits walls_;
    Owned<Snapshot> waterView_;
    std::optional<Sea> water_;
    Owned<Group> gradient_;
    Ref<Curtain> curtain_;
    Hint hint_;
    int frameCount_ = 0;
    /// The return to a checkpoint behind the curtain.
    Cue checkPoint_;
};

}  // namespace romp
