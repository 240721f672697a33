/*
 * Builds the chase's cast along with the level, takes the pirates over when the alarm goes, and
 * passes each frame to the work of the current state. The crowd and the granny are made with zero
 * alpha, so they can stand ready long before `start`. That call ends the walk and the old songs,
 * moves the pirates in among the rocks, lays a touch surface and finishes with `startChase`; from
 * then on `update` drives the chase by `state_`.
 */
#include "levels/natives/chase/Chase.h"

#include <algorithm>

#include "characters/Characters.h"
#include "graphics/CommonGraphics.h"
#include "levels/natives/chase/chaseMeasures.h"
#include "levels/natives/layout.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/ordering.h"

namespace romp::natives {
namespace {

constexpr double kChaseCentreX = 5000;
constexpr double kRocks[] = {9300, 12500, 15480, 20310, 22700, 25330, 30300, 32850};
constexpr double kRockY = 560;

}  // namespace

Chase::Chase(Jungle& jungle)
    : jungle_(jungle),
      runtime_(jungle.runtime),
      screen_(jungle.screen),
      view_(jungle.camera.view()),
      chaseSheet_(runtime_, "s_natives_chase"),
      nativesSheet_(runtime_, "s_natives") {
    // The crowd comes first, since the cloud is given its group.
    createNatives();
    cloud_.emplace(runtime_, nativesSheet_, *nativesGr_, jungle_.sounds);
    createRocks();
    createGranny();
}

Chase::~Chase() {
    hint_ = {};
    if (cloud_) cloud_->stop();
    // The girl and the dufus belong to the crew, which outlives the chase, so their timers have to
    // be stopped here.
    girl().stopExprTimer();
    dufus().stopExprTimer();
    if (granny_) granny_->stopExprTimer();
}

// `nose` is a place in the parent of the crowd's group, so the parent converts it; through the
// group itself, its own place and scale would be counted again.
double Chase::noseOnScreen() const {
    return nativesGr_->parent()->localToContent({nose(), 0}).x;
}

// Building, with the level.

void Chase::createNatives() {
    Group& front = *jungle_.frontGroup;
    nativesGr_ = front.addGroup();
    nativesGr_->myName = "chase_natives";
    sprite_ = chaseSheet_.createSprite(*nativesGr_, "nativesRun");
    sprite_->setAnchor(0.5, 1);
    sprite_->setSequence("nativesRun");
    halfW_ = common::ws(sprite_) / 2;
    // 5000 - 5500 puts the crowd at -500, left of 0, where the camera's range begins.
    nativesGr_->x = kChaseCentreX - 5500;
    nativesGr_->y = kNativesY;
    nativesGr_->scale(kNativesScale);
    nativesGr_->alpha = 0;
    maxX_ = jungle_.camera.rowWidth(Layer::Action) - screen_.halfW;

    focusRect_ = front.add<Rectangle>(nativesGr_->x, kNativesY, 100, 100);
    focusRect_->isVisible = false;
    focusRect_->myName = "chase_focus";
}

void Chase::createRocks() {
    Group& front = *jungle_.frontGroup;
    Random& random = runtime_.random();
    for (std::size_t i = 0; i < std::size(kRocks); ++i) {
        // The first rock is always of the first kind and draws no random number; each of the
        // others has even odds.
        const bool kindA = i == 0 || random.between(1, 2) == 1;
        // The outer group keeps the plain position that the runs are measured against, and only
        // the inner one is scaled.
        const Ref<Group> rock = front.addGroup({kRocks[i], kRockY});
        rock->myName = "chase_rock";
        const Ref<Group> inner = rock->addGroup();
        const auto shadow = jungle_.level.graphics.createShadowGraphic(*inner, {.alpha = 1});
        shadow->setPosition({20, kindA ? 150.0 : 118.0});
        shadow->scale(1.6 * (kindA ? 1.5 : 1.4), 1.6 * 1.1);
        // The shore's two heaps, grown over with the jungle's moss.
        const auto stone = jungle_.plantsSheet.createSingleObj(*inner, kindA ? "mossy_rock_5" : "mossy_rock_6");
        stone->setAnchor(0.5, 1);
        // The stone's foot lies at 150 before the inner scale, which puts it at 560 + 150 * 0.65 =
        // 657.5 for the first kind and at 560 + 150 * 0.75 = 672.5 for the other.
        stone->y = 150;
        inner->scale(kindA ? 0.6 : 0.65, kindA ? 0.65 : 0.75);
        obstacles_.push_back({rock, false});
    }
    const int rocks = static_cast<int>(obstacles_.size());
    // Eight rocks give 8 - 4 + 1 = 5; with four rocks or fewer it is 1.
    grannyCatchIndex_ = rocks - std::min(rocks, 4) + 1;
}

void Chase::createGranny() {
    granny_ =
        &jungle_.level.characters().create(CharacterType::Granny, {.side = Side::Left,
                                                                   .insertTo = jungle_.frontGroup,
                                                                   .at = {kLength + 30000, 0},
                                                                   .from = From::Natives,
                                                                   .shadow = jungle_.sandShadow(*jungle_.frontGroup)});
    granny_->setActive(Side::Left);
    granny_->left().group->alpha = 0;
    granny_->storePostureDepths();
}

// The hand-over.

void Chase::start(const ChaseStart& handOver) {
    // A second call changes nothing, and the first hand-over stands.
    if (started_) return;
    started_ = true;
    handOver_ = handOver;
    jungle_.walkEnabled = false;
    jungle_.level.helpHand.stopHelp();

    // The pirates run behind every rock.
    Group& rocks = *obstacles_.front().obj->parent();
    // The rocks lie in `frontGroup`, so this also takes the pirates out of `charGroup`. The two
    // groups share their coordinates, so the pirates keep their places on the screen.
    for (Character* runner : {&dufus(), &girl()}) {
        for (const auto& posture : runner->postures())
            common::reorderGroup(
                {.group = rocks, .objToInsert = posture->group, .objReference = obstacles_.front().obj});
        runner->runSpeed = kBaseSpeed;
    }
    nativesSpeed_ = kBaseSpeed;
    girlStartX_ = girlX();
    // Done after the move, so that the depths stored are the new ones.
    girl().storePostureDepths();
    girlNext_ = dufusNext_ = 1;

    // Just above the walk surface, which the steering made first: what has touch handling of its own, such as the
    // pouches, still takes its touches first.
    const double width = jungle_.camera.rowWidth(Layer::Action);
    swipeSurface_ = jungle_.backGroup->add<Rectangle>(width / 2, 0, width + screen_.screenW, screen_.screenH + 60);
    swipeSurface_->isVisible = false;
    // Keeps the unseen rectangle open to touches.
    swipeSurface_->isHitTestable = true;
    swipeSurface_->myName = "chase_swipe";
    // The rectangle is itself a child by now, so its place is 2, or 1 when it is alone in the
    // group.
    jungle_.backGroup->insert(std::min(2, jungle_.backGroup->numChildren()), swipeSurface_.ref());
    runner_.emplace(swipeSurface_.ref(), RunnerControlParams{.runStep = 0.001,
                                                             .instantSwitch = InstantSwitch::ToPositive,
                                                             .runOnTouch = true,
                                                             .stopWhenBack = false,
                                                             .onFlickUp = [this] {
                                                                 // With `yAxis` set, a flick is ignored in the middle
                                                                 // of a jump or a trip.
                                                                 if (canControl(true)) jumpRock(girl());
                                                             }});

    for (const char* song : {"back_song", "statue_song"}) {
        // Either song may be silent: `back_song`, for one, is not started when music is turned
        // off.
        if (jungle_.sounds.isSoundPlaying(song)) jungle_.sounds.stopSound(song);
    }
    jungle_.sounds.stopLastForestSound();
    startChase();
}

void Chase::update() {
    if (!started_) return;
    // Counted before the dispatch, so a state entered with `frame_` at 0 sees 1 on its first
    // frame.
    ++frame_;
    switch (state_) {
        case ChaseState::InitChase: introFrame(); break;
        case ChaseState::Chase: chaseFrame(); break;
        // The crowd slides to a halt: with `glideSpeed_` at 30 it moves 20 in frame 15 and nothing
        // from frame 45 on. The `max` keeps it from sliding backwards.
        case ChaseState::CatchOnChase: nativesGr_->x += std::max(0.0, glideSpeed_ - frame_ / 1.5); break;
        case ChaseState::RunToGranny: runToGrannyFrame(); break;
        case ChaseState::NativesRunToGranny: nativesRunToGrannyFrame(); break;
        case ChaseState::NativesRunBack: nativesRunBackFrame(); break;
        case ChaseState::GrannyRun: grannyRunFrame(); break;
        case ChaseState::GrannyCatch: grannyCatchFrame(); break;
        default: break;
    }
}

}  // namespace romp::natives
