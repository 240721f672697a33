#include "levels/seaRocks/SeaRocksLevel.h"

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "game/kit/collection.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/SeaStageLevel.h"
#include "levels/seaRocks/FinalStructure.h"
#include "levels/seaRocks/Scenery.h"
#include "levels/seaRocks/Sky.h"
#include "levels/seaRocks/voyage.h"
#include "platform/Runtime.h"
#include "platform/particles/Emitter.h"
#include "shell/GameData.h"
#include "toolkit/common/cleanUp.h"

namespace romp::seaRocks {
namespace {

constexpr SeaStageParams kStage{.cameraDamping = 25, .frameCountWrap = 100'000};
constexpr double kNoBombsWaitMs = 3000;

// The structure's rows are laid out for a final rock at this place in its group.
constexpr double kStructureOffsetX = -1350;
constexpr double kStructureOffsetY = 70;
constexpr double kSongFadeOutMs = 400;
// The map comes this long after the gem has flown into its place.
constexpr double kToMapMs = 2500;

CoursePlacing placing(SeaStage& stage) {
    CoursePlacing placing = stage.placing();
    // The sea stops once the ship's bow has sailed into the stop strip. Where the band is pulled less far left, the
    // ship meets the strip later and the sea stops with the lookout further right: on a screen no wider than the
    // content its right part stood beyond the edge. The lookout stands that much nearer the strip, as on the widest.
    placing.ranges.distStopCameraSensorFinalRock -= kShipBandPullMost - shipBandPull(stage.context.screen);
    return placing;
}

Ref<Group> makeSky(SeaLevelContext& context) {
    return createSky(context.sea, *context.level.levelGr, context.mainSheet, context.rocksSheet);
}

class SeaRocksLevel : public SeaStageLevel<SeaRocksContext> {
public:
    explicit SeaRocksLevel(LevelContext& level);
    ~SeaRocksLevel() override;

private:
    Callback actionOf(std::string_view action);
    void onFrame();
    void levelRestart(RestartReason reason);
    void createFinalStructure(Group& group);
    void onReachedStructure();
    void onBarrelExplosion(DisplayObject& barrel);
    void collectGem(DisplayObject& gem);

    /// Made by the course when it lays its final rock; it outlives the course's objects, whose group holds its pieces.
    std::unique_ptr<FinalStructure> structure_;
    Timer structureStart_;
    SeaCourse course_;
    Ship ship_;
    Scenery scenery_{context_, stage_.camera, course_.end()};
    Subscription frames_;
    Cue gemFlight_;
};

SeaRocksLevel::SeaRocksLevel(LevelContext& level)
    : SeaStageLevel(level, makeSky, kStage),
      course_(context_.sea, {.insertTo = stage_.objectLayer(),
                             .data = voyage(),
                             .placing = placing(stage_),
                             .rocks = seaRocksLook(context_.rocksSheet),
                             .bombHandler = stage_.bombHandler,
                             .actionOf = [this](std::string_view action) { return actionOf(action); },
                             .createFinalStructureInRockSea = [this](Group& group) { createFinalStructure(group); }}),
      ship_(context_.sea, stage_.shipParams([this](RestartReason reason) { levelRestart(reason); },
                                            [this] { onReachedStructure(); })) {
    stage_.launch(ship_);
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
}

SeaRocksLevel::~SeaRocksLevel() {
    frames_ = {};
    structureStart_.cancel();
    stage_.bombHandler.structure = {};
}

Callback SeaRocksLevel::actionOf(std::string_view action) {
    if (action == kSwipeHint) return [this] { stage_.showSwipeHelp(); };
    if (action == kTapHint) return [this] { stage_.showTapHelp(); };
    return nullptr;
}

void SeaRocksLevel::onFrame() {
    stage_.startFrame();
    stage_.keepFlagInView();
    course_.scroll(stage_.camera.scrolled());
    scenery_.fish().step(stage_.frameCount(), stage_.camera.state == SeaCameraState::Move);
}

void SeaRocksLevel::onReachedStructure() {
    // Started once the physics has finished the step that reported the arrival.
    structureStart_ = level_.runtime.timers().after(1, [this] {
        if (structure_) structure_->start();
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
    stage_.bombHandler.structure = {.group = &group,
                                    .isPlaying = [this] { return structure_->status() == StructureStatus::Play; },
                                    .startStatusTimer = [this] { structure_->startStatusTimer(); }};
}

void SeaRocksLevel::onBarrelExplosion(DisplayObject& barrel) {
    context_.soundsTable.playSound("barrel_explosion");
    Group& layer = stage_.objectLayer();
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
    level_.scene.startMapMusic();
    // Saved now, so that a child who leaves during the gem's flight keeps the win.
    level_.gameData.stepUnlockedLevel(level_.description.place.id);
    context_.shipSounds.playShipVictorySounds();
    gemFlight_ = level_.kit.collect({.obj = gem.shared_from_this(), .type = CollectType::Gem, .onComplete = [this] {
                                         level_.scene.onPuzzleComplete(
                                             {.del = kToMapMs, .askForReview = level_.gameData.getIsGameComplete()});
                                     }});
}

void SeaRocksLevel::levelRestart(RestartReason reason) {
    stage_.stopHint();
    structureStart_.cancel();
    if (structure_) structure_->stop();
    level_.helpHand.stopHelp();
    if (reason != RestartReason::Crash) ship_.shipCharsNegativeSounds();
    stage_.backToCheckPoint(course_.objects(), scenery_.fish(),
                            {.delay = reason == RestartReason::FinalStructureNoCollectedBombs ? kNoBombsWaitMs : 0,
                             // Bombs may have knocked it about before the ship arrived: it always stands again.
                             .onHide = [this] {
                                 if (structure_) structure_->reset();
                             }});
}

}  // namespace

std::unique_ptr<Level> makeSeaRocksLevel(LevelContext& context) {
    return std::make_unique<SeaRocksLevel>(context);
}

}  // namespace romp::seaRocks
