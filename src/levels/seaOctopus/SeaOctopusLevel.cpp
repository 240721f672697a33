#include "levels/seaOctopus/SeaOctopusLevel.h"

#include <algorithm>

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "game/kit/collection.h"
#include "game/kit/sunbeams.h"
#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaCamera.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/Ship.h"
#include "levelkits/sea/checkpoints.h"
#include "levelkits/sea/hints.h"
#include "levels/seaOctopus/Octopus.h"
#include "levels/seaOctopus/OutOfBombs.h"
#include "levels/seaOctopus/Scenery.h"
#include "levels/seaOctopus/Wreck.h"
#include "levels/seaOctopus/voyage.h"
#include "platform/Runtime.h"
#include "platform/display/Snapshot.h"
#include "platform/particles/Emitter.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/maths.h"
#include "toolkit/widgets/Curtain.h"

namespace romp::seaOctopus {
namespace {

constexpr Point kShipAt{500, -260};
// The ship drops into the water at the start.
constexpr double kShipStartsAbove = 180;
constexpr double kWaterAlpha = 0.7;
constexpr double kFrameCountWrap = 120'000;
constexpr double kBeamsAboveSea = 280;
constexpr double kSongFadeOutMs = 400;
constexpr double kToMapMs = 2500;
// The view follows the ship a little more softly than on the rocky sea.
constexpr double kCameraDamping = 30;
// At the top of the highest jump the flag would rise beyond the top of the screen: the sea goes down with it instead,
// keeping it this far inside.
constexpr double kFlagInsideTop = 12;

/// The six rocks round the wreck, by their number in the group.
std::array<Rock*, kFinalRocks> finalRocks(const SeaCourse& course) {
    std::array<Rock*, kFinalRocks> rocks{};
    for (const auto& object : course.objects()) {
        const CourseRow& row = object->row();
        if (row.rockFinalOctopus && row.groupNum && *row.groupNum >= 1 && *row.groupNum <= kFinalRocks)
            rocks[*row.groupNum - 1] = static_cast<Rock*>(object.get());
    }
    return rocks;
}

Ref<Group> makeSky(OctopusContext& context) {
    return createSkyBack(context.sea, *context.level.levelGr, context.mainSheet);
}

/// The first object lies about two screens ahead of the camera's start.
CoursePlacing placing(OctopusContext& context, SeaCamera& camera) {
    const Screen& screen = context.screen;
    const double neutral = camera.view().getNeutralAddX();
    const double average = neutral - screen.screenW / 2 + getSeaFirstObjAverageX(context.level.toolkit);
    const int low = static_cast<int>(average - getSeaFirstObjRangeX());
    const int high = static_cast<int>(average + getSeaFirstObjRangeX());
    return {.startRange = {low, high},
            .ranges = seaDistRanges(context.level.toolkit),
            .octopusSensorDistRange = SeaDistRanges::Range{1000, 1000}};
}

class SeaOctopusLevel : public Level {
public:
    explicit SeaOctopusLevel(LevelContext& level);
    ~SeaOctopusLevel() override;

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
    int octopuses() const;
    void scrollCourse(double scrolled);
    void octopusCrash();
    void resumeCourse();
    size_t segmentOf(size_t index) const;
    void collectGem(DisplayObject& gem);

    LevelContext& level_;
    OctopusContext context_{level_};
    Owned<Group> sky_{makeSky(context_)};
    SeaCamera camera_{*level_.levelGr, kCameraDamping};
    Owned<Group> beams_{createSeaSunbeams({.insertTo = camera_.layer(SeaLayer::Beams),
                                           .y = context_.sea.seaBottomY - kBeamsAboveSea,
                                           .type = SunbeamType::Multiple,
                                           .sheet = context_.mainSheet})};
    Owned<Emitter> bubbles_;
    BombHandler bombHandler_{context_.sea, *level_.scene.getInventoryGr()};
    SeaCourse course_;
    Wreck wreck_;
    Owned<Group> whiteSmoke_;
    Owned<Group> blackSmoke_;
    Ship ship_;
    Octopus octopus_;
    Scenery scenery_{context_, camera_, course_.end(), octopuses()};
    SeaLimits walls_;
    Owned<Snapshot> waterView_;
    std::optional<Sea> water_;
    Owned<Group> gradient_;
    Ref<Curtain> curtain_;
    Hint hint_;
    OutOfBombs outOfBombs_{level_.runtime.timers(), bombHandler_, course_.objects(),
                           [this] { levelRestart(RestartReason::BombsUsed); }};
    int frameCount_ = 0;
    bool curtainBusy_ = false;
    /// The course behind each octopus waits off screen until that octopus is beaten, then follows on shifted.
    struct Segment {
        bool resumed = false;
        double shift = 0;
    };
    std::vector<size_t> sensors_;
    std::vector<Segment> segments_;
    Subscription frames_;
};

SeaOctopusLevel::SeaOctopusLevel(LevelContext& level)
    : level_(level),
      bubbles_(level.levelGr->add<Emitter>("js_bubbles.json")),
      course_(context_.sea, {.insertTo = camera_.layer(SeaLayer::Objects),
                             .data = completeVoyage(voyageRows(), context_.sea.seaBottomY, context_.sea.log),
                             .placing = placing(context_, camera_),
                             .rocks = octopusRocksLook(context_.rocksSheet),
                             .bombHandler = bombHandler_,
                             .actionOf = [this](std::string_view action) { return actionOf(action); }}),
      wreck_(context_.sea, context_.rocksSheet, camera_.layer(SeaLayer::Objects), finalRocks(course_),
             [this](DisplayObject& gem) { collectGem(gem); }),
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
                           .showSwipeHelp = [this] { showSwipeHelp(); },
                           .levelRestart = [this](RestartReason reason) { levelRestart(reason); },
                           .view = &camera_.view()}),
      octopus_(context_, {.layer = camera_.layer(SeaLayer::Objects),
                          .ship = ship_,
                          .bombHandler = bombHandler_,
                          .crashShip = [this] { octopusCrash(); },
                          .onBeaten = [this] { resumeCourse(); }}) {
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
    // During a fight a tap on the ship has the dufus throw in place of firing.
    ship_.group().onTap([this](const TapEvent&) {
        // On the last stretch the bombs are kept for the wreck.
        const bool lastStretch = ship_.reachedBombsBeforeFinalStructure() && !ship_.reachedStopCameraSensor();
        if (!octopus_.throwHousehold() && octopus_.status() != Octopus::Status::Play && !lastStretch) ship_.fire();
        return true;
    });
    for (size_t i = 0; i < course_.objects().size(); ++i) {
        if (course_.objects()[i]->row().type == CourseType::OctopusSensor) sensors_.push_back(i);
    }
    segments_.assign(sensors_.size() + 1, {});
    segments_[0].resumed = true;
    if (level.toolkit.settings.instantUnlockNextLevel) level.gameData.stepUnlockedLevel(level.description.place.id);
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
}

SeaOctopusLevel::~SeaOctopusLevel() {
    frames_ = {};
    outOfBombs_.cancel();
    level_.helpHand.stopHelp({.reset = true});
    if (water_) water_->clearAll();
}

int SeaOctopusLevel::octopuses() const {
    return static_cast<int>(std::ranges::count_if(
        course_.objects(), [](const auto& object) { return object->row().type == CourseType::OctopusSensor; }));
}

void SeaOctopusLevel::onWillShow() {
    if (level_.gameData.getMusicEnabled()) context_.soundsTable.playSound("back_song", {.loops = PlayParams::kForever});
}

Callback SeaOctopusLevel::actionOf(std::string_view action) {
    if (action == kSwipeHint) return [this] { showSwipeHelp(); };
    if (action == kTapHint) return [this] { showTapHelp(); };
    if (action == kOctopusComes) return [this] { octopus_.prepare(); };
    return nullptr;
}

void SeaOctopusLevel::showSwipeHelp() {
    hint_ = showJumpHint(level_.helpHand, context_.screen, camera_);
}

void SeaOctopusLevel::showTapHelp() {
    hint_ = showFireHint(level_.helpHand, ship_, camera_);
    bombHandler_.setHelpActive([this] { hint_.stop(); });
}

void SeaOctopusLevel::onFrame() {
    frameCount_ = frameCount_ >= kFrameCountWrap ? 1 : frameCount_ + 1;
    waterView_->invalidate();
    ship_.calmFirstBounce(frameCount_);
    camera_.step();
    // From the last bombs on the ship stays on the water, so that it keeps its place before the wreck.
    if (ship_.reachedBombsBeforeFinalStructure()) ship_.setJumpAllowed(false);
    holdShipInBand();
    keepFlagInView();
    scrollCourse(camera_.scrolled());
    octopus_.step();
    outOfBombs_.step(ship_.reachedStopCameraSensor() && !wreck_.gemFreed() && !ship_.crashRock() && !curtainBusy_);
    scenery_.fish().step(frameCount_, camera_.state == SeaCameraState::Move);
}

void SeaOctopusLevel::holdShipInBand() {
    const Screen& screen = context_.screen;
    const bool moving = camera_.state == SeaCameraState::Move;
    if ((!moving && !ship_.reachedStopCameraSensor()) || ship_.isJumping()) return;
    const double overhang = -screen.leftEdge;
    const double low = overhang > 100 ? 300 - common::twoDistMatch(overhang, 100, 400, 0, 250) : 300;
    const double high = low + (ship_.reachedStopCameraSensor() ? 50 : 200);
    Group& ship = ship_.group();
    Body* body = ship.body();
    if (!body) return;
    if (ship.x < low) body->applyLinearImpulse({10, 0});
    if (ship.x > high) body->applyLinearImpulse({-10, 0});
}

void SeaOctopusLevel::keepFlagInView() {
    // The pieces of a ship wrecked on a rock or by the octopus fly where they will, and the sea stays where it was
    // until the restart; the camera stops for either, and at the wreck, where the ship no longer jumps.
    const Group& ship = ship_.group();
    if (ship_.crashRock() || camera_.state == SeaCameraState::Stop || !ship.parent()) return;
    // Measured in the object layer, which the lift itself moves.
    const Bounds drawn = ship.contentBounds();
    const double top = ship.parent()->contentToLocal({drawn.xMin, drawn.yMin}).y;
    camera_.lift(std::max(0.0, context_.screen.topEdge + kFlagInsideTop - top));
}

void SeaOctopusLevel::shipRockCrash(Rock& rock) {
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

size_t SeaOctopusLevel::segmentOf(size_t index) const {
    size_t segment = 0;
    while (segment < sensors_.size() && index > sensors_[segment])
        ++segment;
    return segment;
}

void SeaOctopusLevel::scrollCourse(double scrolled) {
    const auto& objects = course_.objects();
    for (size_t i = 0; i < objects.size(); ++i) {
        const Segment& segment = segments_[segmentOf(i)];
        if (segment.resumed) objects[i]->scroll(scrolled - segment.shift);
    }
    const Segment& last = segments_.back();
    if (last.resumed) wreck_.step(scrolled - last.shift);
}

void SeaOctopusLevel::resumeCourse() {
    // The course behind the octopus just beaten comes on, its first object just beyond the right edge.
    const auto& objects = course_.objects();
    for (size_t k = sensors_.size(); k-- > 0;) {
        if (objects[sensors_[k]]->state() != SeaState::Activated) continue;
        Segment& segment = segments_[k + 1];
        if (segment.resumed) return;
        const size_t first = sensors_[k] + 1;
        if (first >= objects.size()) return;
        const SeaObject& lead = *objects[first];
        segment.shift = context_.screen.screenW + lead.w() - (lead.initX() - camera_.scrolled());
        segment.resumed = true;
        return;
    }
}

void SeaOctopusLevel::octopusCrash() {
    hint_.stop();
    camera_.state = SeaCameraState::Stop;
    camera_.camToPoint(camToObject(context_.screen, octopus_.group(), CamPos::Center, camera_.layer(SeaLayer::Beams)),
                       false);
    ship_.crash();
}

void SeaOctopusLevel::collectGem(DisplayObject& gem) {
    context_.shipSounds.playShipVictorySounds();
    // Saved now, so that a child who leaves during the gem's flight keeps the win.
    level_.gameData.stepUnlockedLevel(level_.description.place.id);
    level_.kit.collectObject({.obj = gem.shared_from_this(), .type = CollectType::Gem, .onComplete = [this] {
                                  context_.soundsTable.stopSound("back_song", {.fadeOut = kSongFadeOutMs});
                                  level_.scene.startMapMusic();
                                  level_.scene.onPuzzleComplete({.del = kToMapMs, .askForReview = true});
                              }});
}

void SeaOctopusLevel::levelRestart(RestartReason reason) {
    hint_.stop();
    outOfBombs_.cancel();
    curtainBusy_ = true;
    level_.helpHand.stopHelp();
    if (reason != RestartReason::Crash) ship_.shipCharsNegativeSounds();
    octopus_.reset();
    seaLevelBackToCheckPoint({.ship = ship_,
                              .bombHandler = bombHandler_,
                              .objects = course_.objects(),
                              .curtain = *curtain_,
                              .neutralLayer = camera_.layer(SeaLayer::Beams),
                              .screen = context_.screen,
                              .camToPoint = [this](double x, bool snap) { camera_.camToPoint(x, snap); },
                              .fishReset = [this] { scenery_.fish().reset(); },
                              .startCamera = [this] { camera_.state = SeaCameraState::Move; },
                              // Bombs may have knocked pieces off before: the wreck always stands whole again.
                              .onHideCustom = [this] { wreck_.reset(); },
                              .onShowCustom =
                                  [this] {
                                      frameCount_ = 0;
                                      curtainBusy_ = false;
                                  }});
}

}  // namespace

std::unique_ptr<Level> makeSeaOctopusLevel(LevelContext& context) {
    return std::make_unique<SeaOctopusLevel>(context);
}

}  // namespace romp::seaOctopus
