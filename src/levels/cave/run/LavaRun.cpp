/*
 * Sets up the lava run and drives it frame by frame. The constructor builds the course, hazards,
 * characters, swipe control and camera in that order, as each step reads what earlier ones made,
 * and only then connects onFrame. From there onFrame reads the runner's wish, the current gap and
 * the state, and starts the matching action. The characters come from the hand-over and are only
 * borrowed, so the destructor takes off what the run attached to them.
 */
#include "levels/cave/run/LavaRun.h"

#include "characters/Characters.h"
#include "characters/actions/moving.h"
#include "characters/rigs/bodyShapes.h"
#include "characters/sling/Sling.h"
#include "characters/sling/SlingObject.h"
#include "game/LevelContext.h"
#include "graphics/CommonGraphics.h"
#include "levels/cave/layout.h"
#include "levels/cave/run/lavaRunMeasures.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/bodies.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::cave {
namespace {

constexpr int kLastFrameCount = 100000;
constexpr double kGrannyWalkSpeed = 11;
constexpr double kGrannyRunSpeed = 38;

SoundInit sound(std::string id, std::string fileName, bool noEcho) {
    return {.id = std::move(id), .fileName = std::move(fileName), .noEcho = noEcho};
}

Course::Sheets loadSheets(Runtime& runtime) {
    return {Sheet(runtime, "s_cave_backWall_sprite"), Sheet(runtime, "s_cave_backWall2_sprite"),
            Sheet(runtime, "s_cave_rocks01_sprite"), Sheet(runtime, "s_cave_rocks02_sprite")};
}

}  // namespace

// Members are initialised in the order of their declaration, so sheets_, root_ and view_ must stay
// declared ahead of course_, which is built from them.
LavaRun::LavaRun(LevelContext& context, const RunHandOver& handOver)
    : level_(context),
      handOver_(handOver),
      sheets_(loadSheets(context.runtime)),
      root_(context.levelGr->addGroup()),
      view_(*root_, 3),
      sounds_(context.toolkit.sounds),
      course_(view_, context.toolkit.screen, context.runtime.random(), sheets_) {
    const Screen& screen = context.toolkit.screen;
    root_->toBack();
    view_.setParallax({{1, 1}, {0.6, 1}, {0.1, 1}});
    view_.damping = 10;
    view_.setBounds({0, 100000, 0, 0});

    gem_ = context.graphics.getCommonGraphic(*course_.groundGroup, "gem_cyan",
                                             {course_.holder->x + 10, course_.holder->y + 820});
    lava_.emplace(*course_.frontGroup, handOver.elements, screen);
    createHazards();
    course_.placePouches(context.kit, handOver.treasures, handOver.firstSlot, 4);
    course_.buildBackLayer(view_.layer(3));
    placeCharacters();

    // Starts 20 left of the screen and ends 5000 beyond the course, so swipes are caught wherever
    // the camera stands. It is invisible, hence the explicit hit testing.
    swipeSurface_ = course_.groundGroup->add<Rectangle>(0, 0, course_.courseEndX + screen.screenW / 2 + 20 + 5000,
                                                        screen.screenH + 60);
    swipeSurface_->setAnchor(0, 0.5);
    swipeSurface_->x = -screen.screenW / 2 - 20;
    swipeSurface_->isVisible = false;
    swipeSurface_->isHitTestable = true;
    // Takes the surface out of groundGroup, where it was created, to place 1 of the layer itself.
    view_.layer(1).insert(1, swipeSurface_);
    runner_.emplace(swipeSurface_, RunnerControlParams{.allowTouchesBelow = true, .onFlickUp = [this] {
                                                           if (canJump()) grannyJump();
                                                       }});

    // Snapping is on only while the focus is set, so the view opens on the granny and follows her
    // with damping afterwards. She must have been placed by then.
    view_.snapWhenFocused = true;
    view_.setFocus(std::make_shared<CameraFocus>(CameraFocus{.obj = runner().group, .cameraFocusOffX = kFocusOffX}));
    view_.snapWhenFocused = false;
    view_.track();

    const auto sparks = root_->add<Emitter>("js_cave_sparks_inner.json", Emitter::Space::Parent);
    sparks->setPosition({screen.halfW, screen.topEdge + 600});

    frames_ = context.runtime.enterFrame.connect([this] { onFrame(); });
    // Until the curtain has gone the state is not Normal, so onFrame does not look for the gem.
    fade_ = handOver.curtain.show({.onComplete = [this] { state_ = RunState::Normal; }});
    gemTriggerX_ = course_.holder->x - 500;

    sounds_.loadSounds(
        kRunDir + "mySounds/",
        {sound("back_song", "volcano_2.mp3", true), sound("earthquake", "quake2.mp3", true),
         sound("lava_moveUp", "lava_upstream.mp3", false), sound("lavaBall_fall", "lava_ball.mp3", false),
         sound("gemRocks_hit", "rocks.mp3", true), sound("gem_ground", "gem_ground.mp3", true)});
    if (context.gameData.getMusicEnabled()) sounds_.playSound("back_song", {.loops = PlayParams::kForever});
    run(handOver.granny, {.loops = 1});
}

// Disconnects the frame handler first, so that onFrame cannot run during the teardown. The
// collision callback on the granny holds this object's pointer and has to go as well.
LavaRun::~LavaRun() {
    frames_ = {};
    hint_ = {};
    level_.helpHand.stopHelp({.reset = true});
    handOver_.granny.stopExprTimer();
    handOver_.girl.stopExprTimer();
    handOver_.captain.stopExprTimer();
    // Uses find, whose result can be checked for null, where runner would hand out a reference
    // without a check.
    if (Posture* right = handOver_.granny.find(Side::Right)) {
        right->group->onCollision(nullptr);
        right->group->hasCL = false;
    }
    view_.cancel();
}

Posture& LavaRun::runner() const {
    return handOver_.granny.right();
}

double LavaRun::runnerX() const {
    return runner().group->x;
}

void LavaRun::placeCharacters() {
    Character& granny = handOver_.granny;
    granny.walkSpeed = kGrannyWalkSpeed;
    granny.runSpeed = kGrannyRunSpeed;
    for (Character* character : {&handOver_.granny, &handOver_.girl, &handOver_.captain}) {
        character->setActive(Side::Right, {.doRandomAnim = character == &granny});
        for (const auto& posture : character->postures())
            course_.castGroup->insert(posture->group);
    }
    // All of the granny's postures get the same place, so that a change of posture does not make
    // her jump elsewhere.
    for (const auto& posture : granny.postures())
        posture->group->setPosition({0, course_.standY[0]});
    for (Character* follower : {&handOver_.girl, &handOver_.captain}) {
        for (const auto& posture : follower->postures()) {
            // The followers wait far off to the left and fully transparent, but already in the
            // cast group.
            posture->group->setPosition({-5000, 350});
            posture->group->alpha = 0;
        }
    }
    setGrannyBody(0);
    runner().group->onCollision([this](const CollisionEvent& event) {
        if (event.isBegan() && event.other) onContact(*event.other);
    });
}

// Fits the body to the current posture and jump frame. It is static, so physics does not move her,
// and a sensor, so contacts are reported without pushing anything.
void LavaRun::setGrannyBody(int jumpFrame) {
    Posture& posture = runner();
    common::addPhBody({.obj = posture.group,
                       .bodyData = getBodyData(posture, jumpFrame),
                       .isStatic = true,
                       .isSensor = true,
                       .filter = kGrannyFilter,
                       .density = 2,
                       .friction = 0,
                       .bounce = 0.5});
}

// Makes one unseen lava column per gap and one unseen fireball per ledge opening, in the same
// order as the course's arrays, so an index means the same in both.
void LavaRun::createHazards() {
    Group& front = *course_.frontGroup;
    for (const Gap& gap : course_.gaps) {
        LavaColumn& column = columns_.emplace_back();
        // Centred 10 past the floor's end and 100 wide, the box runs from 40 before that end to 60
        // after it, nearly the whole 70 of the gap.
        column.box = front.add<Rectangle>(gap.rightEnd + 10, kColumnRest, 100, kColumnTravel);
        column.box->setAnchor(0.5, 0);
        column.box->alpha = 0;
        column.box->myName = "lava";
        common::addPhBody(
            {.obj = column.box, .isSensor = true, .filter = kHazardFilter, .density = 2, .friction = 0, .bounce = 0.5})
            ->setGravityScale(0);
    }
    for (const Point start : course_.fireballStarts) {
        Fireball& fireball = fireballs_.emplace_back();
        fireball.start = start;
        fireball.ball = front.add<Circle>(start.x, start.y, 70);
        fireball.ball->setAnchor(0.5, 0);
        fireball.ball->alpha = 0;
        fireball.ball->fill = {1, 0, 0};
        fireball.ball->myName = "fireball";
        common::addPhBody({.obj = fireball.ball,
                           .isSensor = true,
                           .filter = kHazardFilter,
                           .density = 2,
                           .friction = 0,
                           .bounce = 0.5})
            ->setGravityScale(0);
    }
}

void LavaRun::onFrame() {
    // Wraps from 100000 to 1. Because 100000 is a multiple of 10, the every-tenth-frame work below
    // keeps its rhythm across the wrap.
    frameCount_ = frameCount_ >= kLastFrameCount ? 1 : frameCount_ + 1;
    for (LavaColumn& column : columns_) {
        // Physics engines let resting bodies fall asleep; waking them each frame keeps the waiting
        // hazards ready to report contacts.
        if (Body* body = column.box->body()) body->setAwake(true);
    }
    for (Fireball& fireball : fireballs_) {
        if (Body* body = fireball.ball->body()) body->setAwake(true);
    }
    if (frameCount_ % 10 == 0) {
        lava_->updateRealTime();
        scareCheck();
    }
    if (state_ == RunState::ActivateSling && startTransEnded_) {
        if (SlingObject* sling = handOver_.girl.left().slingObject()) sling->update(frameCount_);
    }
    // While a gap is current the gem is not looked for, and during Burning neither branch runs for
    // that gap.
    if (currentGap_ && state_ != RunState::Burning) {
        gapProgress();
        triggerHazards();
    } else if (!currentGap_ && state_ == RunState::Normal && runnerX() > gemTriggerX_) {
        onGemReached();
    }
    // Wishes come last, so canRun and canStop see the state that the gap and gem steps have just
    // left.
    if (runner_->wish() == RunWish::Run && canRun()) {
        grannyRun();
    } else if (runner_->wish() == RunWish::Stop && runOnSwipeEnd_ && canStop()) {
        // Cleared before stopping, so one release of the swipe leads to one stop.
        runOnSwipeEnd_ = false;
        stopRun(handOver_.granny);
    }
}

}  // namespace romp::cave
