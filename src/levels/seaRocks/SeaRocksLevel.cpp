#include "levels/seaRocks/SeaRocksLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "game/kit/collection.h"
#include "game/kit/sunbeams.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/Ship.h"
#include "levelkits/sea/checkpoints.h"
#include "levelkits/sea/hints.h"
#include "levels/seaRocks/FinalStructure.h"
#include "levels/seaRocks/Scenery.h"
#include "levels/seaRocks/Sky.h"
#include "levels/seaRocks/voyage.h"
#include "platform/Runtime.h"
#include "platform/display/Snapshot.h"
#include "platform/particles/Emitter.h"
#include "platform/physics/Physics.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/maths.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::seaRocks {
namespace {

/// How softly the view follows the ship.
constexpr double kCameraDamping = 25;
constexpr Point kShipAt{500, -260};
// The ship drops into the water at the start.
constexpr double kShipStartsAbove = 180;
constexpr double kWaterAlpha = 0.7;
constexpr double kNoBombsWaitMs = 3000;
constexpr double kFrameCountWrap = 100'000;

constexpr double kBeamsAboveSea = 280;
// At the top of the highest jump the flag would rise beyond the top of the screen: the sea goes down with it instead,
// keeping it this far inside.
constexpr double kFlagInsideTop = 12;

// The ship's band in x: from 300 on a screen as wide as the content, reaching up to 250 further left on the wider
// screens, whose left edge lies beyond -100.
constexpr double kBandLow = 300;
constexpr double kBandPull = 250;
constexpr double kBandWhileSailing = 200;
constexpr double kBandAtTheStop = 50;

// The structure's rows are laid out for a final rock at this place in its group.
constexpr double kStructureOffsetX = -1350;
constexpr double kStructureOffsetY = 70;
constexpr double kSongFadeOutMs = 1000;

Ref<Group> makeSky(SeaRocksContext& context) {
    return createSky(context.sea, *context.level.levelGr, context.mainSheet, context.rocksSheet);
}

/// How far the ship's band is pulled left of `kBandLow` on this screen.
double bandPull(const Screen& screen) {
    const double overhang = -screen.leftEdge;
    return overhang > 100 ? common::twoDistMatch(overhang, 100, 400, 0, kBandPull) : 0;
}

/// The first object lies about two screens ahead of the camera's start.
CoursePlacing placing(SeaRocksContext& context, SeaCamera& camera) {
    const Screen& screen = context.screen;
    const double neutral = camera.view().getNeutralAddX();
    const double average = neutral - screen.screenW / 2 + getSeaFirstObjAverageX(context.level.toolkit);
    const int low = static_cast<int>(average - getSeaFirstObjRangeX());
    const int high = static_cast<int>(average + getSeaFirstObjRangeX());
    SeaDistRanges ranges = seaDistRanges(context.level.toolkit);
    // The sea stops once the ship's bow has sailed into the stop strip. Where the band is pulled less far left, the
    // ship meets the strip later and the sea stops with the lookout further right: on a screen no wider than the
    // content its right part stood beyond the edge. The lookout stands that much nearer the strip, as on the widest.
    ranges.distStopCameraSensorFinalRock -= kBandPull - bandPull(screen);
    return {.startRange = {low, high}, .ranges = ranges};
}

class SeaRocksLevel : public Level {
public:
    explicit SeaRocksLevel(LevelContext& level);
    ~SeaRocksLevel() override;

    Ref<DisplayObject> curtain() const override { return curtain_; }
    void onWillShow() override;

private:
    Callback actionOf(std::string_view action);
    void showSwipeHelp();
    void showTapHelp();
    void onFrame();
    void holdShipInBand();
    void keepFlagInView();
    void shipRockCrash(Rock& rock);
    void levelRestart(RestartReason reason);
    void createFinalStructure(Group& group);
    void onBarrelExplosion(DisplayObject& barrel);
    void collectGem(DisplayObject& gem);

    LevelContext& level_;
    SeaRocksContext context_{level_};
    Owned<Group> sky_{makeSky(context_)};
    SeaCamera camera_{*context_.level.levelGr, kCameraDamping};
    Owned<Group> beams_{createSeaSunbeams({.insertTo = camera_.layer(SeaLayer::Beams),
                                           .y = context_.sea.seaBottomY - kBeamsAboveSea,
                                           .type = SunbeamType::Multiple,
                                           .sheet = context_.mainSheet})};
    Owned<Emitter> bubbles_;
    BombHandler bombHandler_{context_.sea, *level_.scene.getInventoryGr()};
    /// Made by the course when it lays its final rock; it outlives the course's objects, whose group holds its pieces.
    std::unique_ptr<FinalStructure> structure_;
    Timer structureStart_;
    SeaCourse course_;
    Owned<Group> whiteSmoke_;
    Owned<Group> blackSmoke_;
    Ship ship_;
    Scenery scenery_{context_, camera_, course_.end()};
    SeaLimits walls_;
    Owned<Snapshot> waterView_;
    std::optional<Sea> water_;
    Owned<Group> gradient_;
    Ref<Curtain> curtain_;
    Hint hint_;
    int frameCount_ = 0;
    Subscription frames_;
};

SeaRocksLevel::SeaRocksLevel(LevelContext& level)
    : level_(level),
      bubbles_(level.levelGr->add<Emitter>("js_bubbles.json")),
      course_(context_.sea, {.insertTo = camera_.layer(SeaLayer::Objects),
                             .data = voyage(),
                             .placing = placing(context_, camera_),
                             .rocks = seaRocksLook(context_.rocksSheet),
                             .bombHandler = bombHandler_,
                             .actionOf = [this](std::string_view action) { return actionOf(action); },
                             .createFinalStructureInRockSea = [this](Group& group) { createFinalStructure(group); }}),
      whiteSmoke_(camera_.layer(SeaLayer::Objects).addGroup()),
      blackSmoke_(camera_.layer(SeaLayer::Objects).addGroup()),
      ship_(context_.sea, {.insertTo = camera_.layer(SeaLayer::Objects),
                           .levelGr = *level.levelGr,
                           .mainSheet = context_.mainSheet,
                           .crewSheet = context_.crewSheet,
                           .sounds = context_.shipSounds,
                           .bombHandler = bombHandler_,
                           .position = kShipAt + Point{0, context_.sea.seaBottomY},
                           .filter = context_.sea.filters.ship,
                           .minIntervalBetweenFire = 600,
                           .whiteSmokeGr = whiteSmoke_.get(),
                           .blackSmokeGr = blackSmoke_.get(),
                           .shipRockCrash = [this](Rock& rock) { shipRockCrash(rock); },
                           .stopCamera = [this] { camera_.state = SeaCameraState::Stop; },
                           .onReachedFinalStructure =
                               [this] {
                                   // Started once the physics has finished the step that reported the arrival.
                                   structureStart_ = level_.runtime.timers().after(1, [this] {
                                       if (structure_) structure_->start();
                                   });
                               },
                           .showSwipeHelp = [this] { showSwipeHelp(); },
                           .levelRestart = [this](RestartReason reason) { levelRestart(reason); },
                           .view = &camera_.view()}) {
    bubbles_->setPosition({context_.screen.halfW, context_.screen.botEdge + 30});
    whiteSmoke_->toFront();
    blackSmoke_->toFront();
    ship_.group().y -= kShipStartsAbove;
    walls_ = createSeaBorders(context_.sea, camera_.layer(SeaLayer::Objects), context_.sea.filters.withShip);
    const Screen& screen = context_.screen;
    waterView_ =
        Owned<Snapshot>(camera_.layer(SeaLayer::Objects).add<Snapshot>(screen.screenW + 10, screen.screenH + 10));
    waterView_->setPosition(screen.centre());
    waterView_->alpha = kWaterAlpha;
    waterView_->group().setPosition({-screen.halfW, -screen.halfH});
    water_.emplace(context_.sea, waterView_->group(), common::levelsDir + "seaCommon/liquid_particle.png", walls_);
    gradient_ = Owned<Group>(createSeaGradient(context_.sea, camera_.layer(SeaLayer::Objects), context_.mainSheet));
    curtain_ = common::createHideCurtain(level.levelGr);
    ship_.init();
    if (level.toolkit.settings.instantUnlockNextLevel) level.gameData.stepUnlockedLevel(level.description.place.id);
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
}

SeaRocksLevel::~SeaRocksLevel() {
    frames_ = {};
    structureStart_.cancel();
    bombHandler_.structure = {};
    level_.helpHand.stopHelp({.reset = true});
    if (water_) water_->clearAll();
}

void SeaRocksLevel::onWillShow() {
    if (level_.gameData.getMusicEnabled()) context_.soundsTable.playSound("back_song", {.loops = PlayParams::kForever});
}

Callback SeaRocksLevel::actionOf(std::string_view action) {
    if (action == kSwipeHint) return [this] { showSwipeHelp(); };
    if (action == kTapHint) return [this] { showTapHelp(); };
    return nullptr;
}

void SeaRocksLevel::showSwipeHelp() {
    hint_ = showJumpHint(level_.helpHand, context_.screen, camera_);
}

void SeaRocksLevel::showTapHelp() {
    hint_ = showFireHint(level_.helpHand, ship_, camera_);
    bombHandler_.setHelpActive([this] { hint_.stop(); });
}

void SeaRocksLevel::onFrame() {
    frameCount_ = frameCount_ >= kFrameCountWrap ? 1 : frameCount_ + 1;
    waterView_->invalidate();
    ship_.calmFirstBounce(frameCount_);
    camera_.step();
    holdShipInBand();
    keepFlagInView();
    course_.scroll(camera_.scrolled());
    scenery_.fish().step(frameCount_, camera_.state == SeaCameraState::Move);
}

void SeaRocksLevel::holdShipInBand() {
    const Screen& screen = context_.screen;
    const bool moving = camera_.state == SeaCameraState::Move;
    if ((!moving && !ship_.reachedStopCameraSensor()) || ship_.isJumping()) return;
    const double low = kBandLow - bandPull(screen);
    const double high = low + (ship_.reachedStopCameraSensor() ? kBandAtTheStop : kBandWhileSailing);
    Group& ship = ship_.group();
    Body* body = ship.body();
    if (!body) return;
    if (ship.x < low) body->applyLinearImpulse({10, 0});
    if (ship.x > high) body->applyLinearImpulse({-10, 0});
}

void SeaRocksLevel::keepFlagInView() {
    // The pieces of a wrecked ship fly where they will, and the sea stays where it was until the restart.
    const Group& ship = ship_.group();
    if (ship_.crashRock() || !ship.parent()) return;
    // Measured in the object layer, which the lift itself moves.
    const Bounds drawn = ship.contentBounds();
    const double top = ship.parent()->contentToLocal({drawn.xMin, drawn.yMin}).y;
    camera_.lift(std::max(0.0, context_.screen.topEdge + kFlagInsideTop - top));
}

void SeaRocksLevel::shipRockCrash(Rock& rock) {
    hint_.stop();
    camera_.state = SeaCameraState::Stop;
    const Group& front = camera_.layer(SeaLayer::Beams);
    camera_.camToPoint(camToObject(context_.screen, *rock.display(), CamPos::Center, front), false);
    // The ship breaks up once the physics has finished the step that reported the contact.
    ship_.group().myTimer = level_.runtime.timers().after(1, [this, &rock] {
        ship_.crash();
        rock.hitByShip(ship_.group().y);
    });
}

void SeaRocksLevel::createFinalStructure(Group& group) {
    structure_ = std::make_unique<FinalStructure>(
        level_.runtime, level_.graphics,
        FinalStructureParams{.group = group,
                             .offset = {kStructureOffsetX, kStructureOffsetY - group.y},
                             .seaBottomY = context_.sea.seaBottomY,
                             .levelRestart = [this](const char*) { levelRestart(RestartReason::BombsUsed); },
                             .onFinalStructureDown = [this](DisplayObject& gem) { collectGem(gem); },
                             .onBarrelExplosion = [this](DisplayObject& barrel) { onBarrelExplosion(barrel); }});
    bombHandler_.structure = {.group = &group,
                              .isPlaying = [this] { return structure_->status() == StructureStatus::Play; },
                              .startStatusTimer = [this] { structure_->startStatusTimer(); }};
}

void SeaRocksLevel::onBarrelExplosion(DisplayObject& barrel) {
    context_.soundsTable.playSound("barrel_explosion");
    Group& layer = camera_.layer(SeaLayer::Objects);
    const Point at = layer.contentToLocal(barrel.localToContent());
    // Smoke that lingers, over a flash of flame and the burst itself.
    for (const auto& [file, lifeMs] :
         {std::pair{"js_barrel_smoke.json", 3500.0}, std::pair{"js_barrel_flame.json", 2000.0},
          std::pair{"js_barrel_explode.json", 2000.0}}) {
        const auto emitter = layer.add<Emitter>(file);
        emitter->setPosition(at);
        emitter->myTimer = level_.runtime.timers().after(
            lifeMs, [emitter = emitter.get()] { common::cleanUpDisplaySingleObject(emitter); });
    }
}

void SeaRocksLevel::collectGem(DisplayObject& gem) {
    context_.soundsTable.stopSound("back_song", {.fadeOut = kSongFadeOutMs});
    // Saved now, so that a child who leaves during the gem's flight keeps the win.
    level_.gameData.stepUnlockedLevel(level_.description.place.id);
    level_.kit.collectObject({.obj = gem.shared_from_this(), .type = CollectType::Gem, .onComplete = [this] {
                                  level_.scene.onPuzzleComplete({.askForReview = level_.gameData.getIsGameComplete()});
                              }});
}

void SeaRocksLevel::levelRestart(RestartReason reason) {
    hint_.stop();
    structureStart_.cancel();
    if (structure_) structure_->stop();
    level_.helpHand.stopHelp();
    if (reason != RestartReason::Crash) ship_.shipCharsNegativeSounds();
    seaLevelBackToCheckPoint({.ship = ship_,
                              .bombHandler = bombHandler_,
                              .objects = course_.objects(),
                              .curtain = *curtain_,
                              .neutralLayer = camera_.layer(SeaLayer::Beams),
                              .screen = context_.screen,
                              .camToPoint = [this](double x, bool snap) { camera_.camToPoint(x, snap); },
                              .fishReset = [this] { scenery_.fish().reset(); },
                              .startCamera = [this] { camera_.state = SeaCameraState::Move; },
                              .delay = reason == RestartReason::FinalStructureNoCollectedBombs ? kNoBombsWaitMs : 0,
                              .onHideCustom =
                                  [this] {
                                      // Bombs may have knocked it about before the ship arrived: it always stands
                                      // again.
                                      if (structure_) structure_->reset();
                                  },
                              .onShowCustom = [this] { frameCount_ = 0; }});
}

}  // namespace

std::unique_ptr<Level> makeSeaRocksLevel(LevelContext& context) {
    return std::make_unique<SeaRocksLevel>(context);
}

}  // namespace romp::seaRocks
