#pragma once

#include <functional>
#include <optional>

#include "characters/Posture.h"
#include "game/LevelContext.h"
#include "levels/bridge/Balloons.h"
#include "levels/bridge/Birds.h"
#include "levels/bridge/Crossings.h"
#include "levels/bridge/Flow.h"
#include "levels/bridge/Stage.h"
#include "platform/core/Cue.h"
#include "toolkit/controls/SimpleSwipeListener.h"

namespace romp::bridge {

enum class Flight { None, MovesUp, MovesDown, IdleFly, Burst };

/// A crossing up to the far rock: the run along the bridge, the lift-off under the balloon, the flight that the
/// player keeps up by tapping, past the birds, and a fall back to the last checkpoint.
class BalloonFlight {
public:
    /// `onReachedEnd` starts the landing, once the pirate is over the far rock.
    BalloonFlight(LevelContext& context, Stage& stage, Flow& flow, Crossings& crossings,
                  std::function<void()> onReachedEnd);
    ~BalloonFlight();

    /// Over the level's other objects, and under the curtain: it takes the taps that keep the balloon up.
    void createTapCatcher();
    /// The picked pirate on the bridge, the others waiting or on the far rock, and the run.
    void showBridgeMain();
    void leaveBridgeMain();
    void onFrame();

    // For the landing.
    /// No more taps, rises or falls, the birds harmless and the camera lower, for the glide down.
    void stopForLanding();
    void setActiveAnim(Flight anim) { activeAnim_ = anim; }
    /// The balloon flies off as the pirate stands on the far rock.
    void letGo();

private:
    void placeCrew();
    void startRun(bool restart);
    void liftOff();
    void onTap();
    void balloonUp(std::optional<int> autoTimes, bool restart = false);
    void flyStep();
    void onBirdTouch(DisplayObject& bird);
    void popBalloon(DisplayObject* bird);
    void restartFlight();
    void resumeFromCheckpoint();

    void enableTaps(bool enable);
    void focusOn(Posture& posture, bool snap);
    Target target() const;

    LevelContext& level_;
    Stage& stage_;
    Flow& flow_;
    Crossings& crossings_;
    std::function<void()> onReachedEnd_;
    StandingBalloon standing_{stage_};
    FlyingBalloon flying_{stage_, [this](DisplayObject& bird) { onBirdTouch(bird); }};
    Birds birds_{stage_};
    Owned<Rectangle> tapCatcher_;
    Ref<SimpleSwipeListener> swipe_;
    Ref<CameraFocus> focus_;
    Cue fade_;
    /// The view follows a point this far below the pirate (above, when negative). The lift-off takes the run's last
    /// leap into it, and a restart in the air keeps it, so that the pirate comes back where it was on the screen.
    double focusOffY_ = 0;

    bool tapFlag_ = false;
    int frameCount_ = 0;
    double fallSpeed_ = 0;
    double velocityY_ = 0;
    double gravityScale_ = 0;
    bool canFall_ = false;
    bool isInTutorial_ = false;
    Flight activeAnim_ = Flight::None;
};

}  // namespace romp::bridge
