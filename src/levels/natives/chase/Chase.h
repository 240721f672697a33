#pragma once

#include <optional>
#include <vector>

#include "game/HelpHand.h"
#include "game/View.h"
#include "levelkits/walking/RunnerControl.h"
#include "levels/natives/Jungle.h"
#include "levels/natives/chase/FightCloud.h"
#include "platform/display/Owned.h"
#include "platform/display/Shapes.h"
#include "platform/display/Sprite.h"

namespace romp::natives {

/// What the level hands over when the statue's alarm goes: where the pirates stood as it opened, where the camera
/// looked, and the yellow gem in the statue's mouth, which is collected once the chase is won.
struct ChaseStart {
    Point girlAt;
    Point dufusAt;
    double cameraX = 0;
    Ref<DisplayObject> gem;
};

enum class ChaseState {
    Init,
    InitChase,
    Chase,
    CatchOnChase,
    RunToGranny,
    NativesRunToGranny,
    NativesRunBack,
    GrannyRun,
    GrannyCatch,
    FadeOutAfterNativesAreCaught,
    Completed,
    CollectGem,
    Won,
};

/// One rock of the chase, and whether the girl has cleared it in the present run.
struct ChaseObstacle {
    Ref<Group> obj;
    bool success = false;
};

/// The jungle's last stretch: the crowd of natives runs after the pirates, whom the player takes over eight rocks by
/// touch (hold to run, flick up to jump), back to the start at every catch, until the granny comes with her club and
/// beats the natives in a cloud of dust. Then the pirates run back to the statue, and the yellow gem is collected.
///
/// Made with the level, it waits with the crowd hidden at the left end until `start`.
///
/// One class, written in a file a job: Chase.cpp builds it and runs its frames, ChaseFinger.cpp answers the player's
/// finger and shows it the hints, ChaseRocks.cpp the jumps, rocks and trips, ChasePace.cpp the dufus's, the girl's and
/// the crowd's pace, ChaseRun.cpp the run from its start to each catch, and ChaseRescue.cpp the granny's rescue and the
/// gem.
class Chase {
public:
    explicit Chase(Jungle& jungle);
    ~Chase();

    /// The level stops its steering and leaves the frames to `update` from now on.
    void start(const ChaseStart& handOver);
    /// Every frame once started.
    void update();

    bool isStarted() const { return started_; }
    ChaseState state() const { return state_; }
    int timesCaught() const { return timesCaught_; }
    const std::vector<ChaseObstacle>& obstacles() const { return obstacles_; }
    const FightCloud& cloud() const { return *cloud_; }
    /// Counted from 1; one more than the rocks once all are behind her.
    int girlNextRock() const { return girlNext_; }
    /// What the natives run at now, in units a frame.
    double nativesPace() const { return nativesSpeed_; }
    /// The girl's trips since the last restart, and whether the natives still take their pace from the last one.
    int tripCount() const { return tripCount_; }
    bool isAfterTrip() const { return afterTrip_.has_value(); }

private:
    enum class RunCause { AutoRun, JumpEnd, CheckFrame };
    struct AfterTrip {
        int fr = 0;
        bool fromJump = false;
    };

    Character& girl() const { return jungle_.crew.girl.character; }
    Character& dufus() const { return jungle_.crew.dufus.character; }
    Posture& girlRight() const { return girl().right(); }
    Posture& dufusRight() const { return dufus().right(); }
    double girlX() const { return girl().getActive().group->x; }
    double dufusX() const { return dufus().getActive().group->x; }
    double nose() const { return nativesGr_->x + halfW_; }
    double noseOnScreen() const;

    void createNatives();
    void createRocks();
    void createGranny();

    /// Stop until the finger asks otherwise.
    RunWish runWish() const { return runner_ ? runner_->wish().value_or(RunWish::Stop) : RunWish::Stop; }
    bool canControl(bool yAxis, std::optional<RunWish> type = {}, bool jumpCanStop = false) const;
    void runGirl(RunCause cause, bool single = false);
    /// A swipe shown once from where the hand is now; `finX` counts from there.
    void hintFromHand(HelpParams params);
    void jumpHint();
    void jumpRock(Character& runner);
    void onLanding(Character& runner, Posture& posture);
    void passRock(Character& runner, bool success = false);
    void resetRocks();
    void tripOnRock(Character& runner);
    void tripGirl(double dist, bool fromJump);
    int& nextObstacle(Character& runner) { return &runner == &girl() ? girlNext_ : dufusNext_; }
    ChaseObstacle* nextRock(Character& runner);
    void setDufusSpeed();
    void dufusCatchUp();
    void girlFright(double delayMs = 200);
    void nativesSpeed();
    void playChaseSong(bool forced = false);

    void startChase();
    void startChaseRun(bool restart);
    void introFrame();
    void chaseFrame();
    void catchPirates();
    void caughtReaction(Character& character);
    void restartChase();

    void runToGrannyFrame();
    void nativesRunToGrannyFrame();
    void nativesRunBackFrame();
    void grannyRunFrame();
    void grannyCatchFrame();
    void grannyFaces();
    void keepFocus();
    void finishChase();
    void collectGem();

    Jungle& jungle_;
    Runtime& runtime_;
    const Screen& screen_;
    View& view_;
    const Sheet chaseSheet_;
    const Sheet nativesSheet_;
    ChaseStart handOver_;
    bool started_ = false;
    ChaseState state_ = ChaseState::Init;

    Owned<Group> nativesGr_;
    Ref<Sprite> sprite_;
    double halfW_ = 0;
    double nativesSpeed_ = 30;
    double glideSpeed_ = 30;
    double switchDirX_ = 0;
    double maxX_ = 0;
    Ref<Emitter> fishEmitter_;
    Ref<Emitter> dustEmitter_;
    Ref<Emitter> nativesCloud_;
    Ref<Emitter> grannyDust_;
    Timer dampingRamp_;
    Owned<Rectangle> focusRect_;
    Ref<CameraFocus> focus_;
    double distFromNatives_ = 0;
    std::optional<FightCloud> cloud_;
    std::vector<ChaseObstacle> obstacles_;

    Character* granny_ = nullptr;
    double grannySpeed_ = 30;
    int finTime_ = 0;
    bool beatStarted_ = false;
    int grannyCatchIndex_ = 1;

    Owned<Rectangle> swipeSurface_;
    std::optional<RunnerControl> runner_;
    bool autoRunning_ = false;
    /// A run after a landing, which the finger may not stop before its frame 15.
    const Animation* singleRun_ = nullptr;
    int frame_ = 0;
    int tripCount_ = 0;
    int timesCaught_ = 0;
    double girlStartX_ = 0;
    int girlNext_ = 1;
    int dufusNext_ = 1;
    std::optional<AfterTrip> afterTrip_;
    bool jumpLearned_ = false;
    bool swipeHintShown_ = false;
    bool jumpHintShown_ = false;
    bool grannySongStarted_ = false;
    bool dufusInitiatedRun_ = false;
    Hint hint_;
    Timer jumpHintTimer_;
    Timer frightTimer_;
    Lifetime life_;
};

}  // namespace romp::natives
