/*
 * Runs the parts that the sea levels have in common around one ship. The constructor makes the
 * camera, the beams, the bubbles and the bomb store; launch() then takes the finished ship and
 * adds the water and the curtain. From there startFrame() drives each frame, with the camera's
 * state deciding whether the ship is nudged into its band. A crash stops the camera first and
 * breaks the ship up a moment later, and backToCheckPoint() sets the camera moving again. Most
 * methods use the ship without a check, so launch() has to come before them.
 */
#include "levelkits/sea/SeaStage.h"

#include <algorithm>

#include "game/LevelDescription.h"
#include "game/kit/sunbeams.h"
#include "levelkits/sea/FishSwarm.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaLevelContext.h"
#include "levelkits/sea/checkpoints.h"
#include "levelkits/sea/hints.h"
#include "platform/Runtime.h"
#include "platform/display/Snapshot.h"
#include "platform/particles/Emitter.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/maths.h"
#include "toolkit/widgets/Curtain.h"

namespace romp {
namespace {

// Measured from the sea's bottom line. That line lies at halfH + 260, so the ship rests at halfH,
// halfway down the screen.
constexpr Point kShipAt{500, -260};
// The ship drops into the water at the start.
constexpr double kShipStartsAbove = 180;
constexpr double kShipFireIntervalMs = 600;
constexpr double kWaterAlpha = 0.7;
constexpr double kBeamsAboveSea = 280;
// The flag stays this far inside the top of the screen.
constexpr double kFlagInsideTop = 12;

// The ship's band in x: from 300 on a screen as wide as the content, reaching up to `kShipBandPullMost` further left
// on the wider screens, whose left edge lies beyond -100.
constexpr double kBandLow = 300;
constexpr double kBandWhileSailing = 200;
constexpr double kBandAtTheStop = 50;

}  // namespace

double shipBandPull(const Screen& screen) {
    // The left edge at -100 or nearer gives no pull. Beyond that, an overhang of 100 to 400 is
    // matched to a pull of 0 to 250.
    const double overhang = -screen.leftEdge;
    return overhang > 100 ? common::twoDistMatch(overhang, 100, 400, 0, kShipBandPullMost) : 0;
}

// Members are made in the order in which the class declares them, and the beams need the camera's
// layer, so the camera has to stay declared before them.
SeaStage::SeaStage(SeaLevelContext& context, SeaStageParams params)
    : context(context),
      camera(*context.level.levelGr, params.cameraDamping),
      beams(createSeaSunbeams({.insertTo = camera.layer(SeaLayer::Beams),
                               .y = context.sea.seaBottomY - kBeamsAboveSea,
                               .type = SunbeamType::Multiple,
                               .sheet = context.mainSheet})),
      bubbles(context.level.levelGr->add<Emitter>("js_bubbles.json")),
      bombHandler(context.sea, *context.level.scene.getInventoryGr()),
      params_(params) {}

SeaStage::~SeaStage() {
    context.level.helpHand.stopHelp({.reset = true});
    // Empty if launch() never ran.
    if (water_) water_->clearAll();
}

CoursePlacing SeaStage::placing() {
    const Screen& screen = context.screen;
    const Toolkit& toolkit = context.level.toolkit;
    const double neutral = camera.view().getNeutralAddX();
    const double average = neutral - screen.screenW / 2 + getSeaFirstObjAverageX(toolkit);
    // The casts drop the fraction: an average of 1500.5 with a range of 200 gives 1300 to 1700.
    const int low = static_cast<int>(average - getSeaFirstObjRangeX());
    const int high = static_cast<int>(average + getSeaFirstObjRangeX());
    return {.startRange = {low, high}, .ranges = seaDistRanges(toolkit)};
}

ShipParams SeaStage::shipParams(std::function<void(RestartReason)> levelRestart, Callback onReachedFinalStructure) {
    // The callbacks hold this stage, so it must outlive the ship. The jump hint also reads ship_,
    // which is null until launch().
    return {.insertTo = objectLayer(),
            .levelGr = *context.level.levelGr,
            .mainSheet = context.mainSheet,
            .crewSheet = context.crewSheet,
            .sounds = context.shipSounds,
            .bombHandler = bombHandler,
            .position = kShipAt + Point{0, context.sea.seaBottomY},
            .filter = context.sea.filters.ship,
            .minIntervalBetweenFire = kShipFireIntervalMs,
            .shipRockCrash = [this](Rock& rock) { crashOnRock(rock); },
            .stopCamera = [this] { camera.state = SeaCameraState::Stop; },
            .onReachedFinalStructure = std::move(onReachedFinalStructure),
            .showSwipeHelp = [this] { hint_ = showJumpHintAtShip(context.level.helpHand, *ship_, camera); },
            .levelRestart = std::move(levelRestart),
            .view = &camera.view()};
}

void SeaStage::launch(Ship& ship) {
    ship_ = &ship;
    const Screen& screen = context.screen;
    bubbles->setPosition({screen.halfW, screen.botEdge + 30});
    ship.bringSmokeToFront();
    // Only the group is raised. The ship keeps its own rest position, so a reset puts it straight
    // back there, without this drop.
    ship.group().y -= kShipStartsAbove;
    walls_ = createSeaBorders(context.sea, objectLayer(), context.sea.filters.withShip);
    waterView_ = Owned<Snapshot>(objectLayer().add<Snapshot>(screen.screenW + 10, screen.screenH + 10));
    waterView_->setPosition(screen.centre());
    waterView_->alpha = kWaterAlpha;
    // The snapshot stands at the screen's centre, so its group is moved back by half a screen: the
    // water's point (halfW, halfH) falls on the snapshot's origin and is seen where it would be
    // without a snapshot.
    waterView_->group().setPosition({-screen.halfW, -screen.halfH});
    // Needs both the walls and the snapshot's group, so it comes after them.
    water_.emplace(context.sea, waterView_->group(), common::levelsDir + "seaCommon/liquid_particle.png", walls_);
    gradient_ = Owned<Group>(createSeaGradient(context.sea, objectLayer(), context.mainSheet));
    curtain_ = common::createHideCurtain(context.level.levelGr);
    ship.init();
    LevelContext& level = context.level;
    if (level.toolkit.settings.instantUnlockNextLevel) level.gameData.stepUnlockedLevel(level.description.place.id);
}

Ref<DisplayObject> SeaStage::curtain() const {
    return curtain_;
}

void SeaStage::playSong() {
    if (context.level.gameData.getMusicEnabled())
        context.soundsTable.playSound("back_song", {.loops = PlayParams::kForever});
}

void SeaStage::startFrame() {
    // With a wrap of 600 the count runs 599, 600, 1. It never wraps to 0, which marks a fresh
    // attempt.
    frameCount_ = frameCount_ >= params_.frameCountWrap ? 1 : frameCount_ + 1;
    // A snapshot keeps its last picture until it is invalidated; without this the water would look
    // frozen.
    waterView_->invalidate();
    ship_->calmFirstBounce(frameCount_);
    camera.step();
    holdShipInBand();
}

void SeaStage::holdShipInBand() {
    Ship& ship = *ship_;
    const bool moving = camera.state == SeaCameraState::Move;
    // Off while the camera stands still for a crash, but on at the final object, where the camera
    // has stopped as well. A jump is left to its own course.
    if ((!moving && !ship.reachedStopCameraSensor()) || ship.isJumping()) return;
    const double low = kBandLow - shipBandPull(context.screen);
    // Without a pull the band runs from 300 to 500 while sailing and from 300 to 350 at the stop.
    // With the full pull of 250 it runs from 50 to 250, then from 50 to 100.
    const double high = low + (ship.reachedStopCameraSensor() ? kBandAtTheStop : kBandWhileSailing);
    Group& group = ship.group();
    Body* body = group.body();
    if (!body) return;
    // A nudge each frame rather than a set position, so the physics goes on moving the ship;
    // between the two bounds nothing is pushed.
    if (group.x < low) body->applyLinearImpulse({10, 0});
    if (group.x > high) body->applyLinearImpulse({-10, 0});
}

void SeaStage::keepFlagInView() {
    const Group& ship = ship_->group();
    if (ship_->isCrashed() || !ship.parent()) return;
    // Measured in the object layer, which the lift itself moves.
    const Bounds drawn = ship.contentBounds();
    const double top = ship.parent()->contentToLocal({drawn.xMin, drawn.yMin}).y;
    // With the screen's top at 0, a flag at -30 asks for a lift of 42. A flag at 50 gives -38,
    // which becomes 0, so the sea is never pushed the other way.
    camera.lift(std::max(0.0, context.screen.topEdge + kFlagInsideTop - top));
}

void SeaStage::showSwipeHelp() {
    hint_ = showJumpHint(context.level.helpHand, context.screen, camera);
}

void SeaStage::showTapHelp() {
    hint_ = showFireHint(context.level.helpHand, *ship_, camera);
    bombHandler.setHelpActive([this] { hint_.stop(); });
}

void SeaStage::stopAt(const DisplayObject& object) {
    hint_.stop();
    camera.state = SeaCameraState::Stop;
    camera.camToPoint(camToObject(context.screen, object, CamPos::Center, camera.layer(SeaLayer::Beams)), false);
}

void SeaStage::crashOnRock(Rock& rock) {
    stopAt(*rock.display());
    // The rock is held by reference, so it must outlive this short wait.
    ship_->group().myTimer = context.level.runtime.timers().after(1, [this, &rock] {
        ship_->crash();
        rock.hitByShip(ship_->group().y);
    });
}

void SeaStage::crashOnOctopus(const DisplayObject& octopus) {
    stopAt(octopus);
    // Told before the timer is set, as crash() looks at crashOctopus_ to decide whether the wreck
    // is lifted.
    ship_->caughtByOctopus(octopus);
    ship_->group().myTimer = context.level.runtime.timers().after(1, [this] { ship_->crash(); });
}

void SeaStage::backToCheckPoint(const std::vector<std::unique_ptr<SeaObject>>& objects, FishSwarm& fish,
                                CheckPointHooks hooks) {
    // The fish, the curtain and the objects are passed by reference and used behind the curtain,
    // so they have to live until the return is over.
    seaLevelBackToCheckPoint({.ship = *ship_,
                              .bombHandler = bombHandler,
                              .objects = objects,
                              .curtain = *curtain_,
                              .neutralLayer = camera.layer(SeaLayer::Beams),
                              .screen = context.screen,
                              .camToPoint = [this](double x, bool snap) { camera.camToPoint(x, snap); },
                              .fishReset = [&fish] { fish.reset(); },
                              .startCamera = [this] { camera.state = SeaCameraState::Move; },
                              .delay = hooks.delay,
                              .onHideCustom = std::move(hooks.onHide),
                              .onShowCustom =
                                  [this, onShow = std::move(hooks.onShow)] {
                                      // Ship::calmFirstBounce() works only in the low frame
                                      // numbers, so each new attempt must count from 0.
                                      frameCount_ = 0;
                                      if (onShow) onShow();
                                  }},
                             checkPoint_);
}

}  // namespace romp
