#include "levels/seaOctopus/SeaOctopusLevel.h"

#include <algorithm>

#include "game/HelpHand.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "game/kit/collection.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/SeaCourse.h"
#include "levelkits/sea/SeaStageLevel.h"
#include "levelkits/sea/scenery.h"
#include "levels/seaOctopus/Octopus.h"
#include "levels/seaOctopus/OutOfBombs.h"
#include "levels/seaOctopus/Scenery.h"
#include "levels/seaOctopus/Wreck.h"
#include "levels/seaOctopus/voyage.h"
#include "platform/Runtime.h"
#include "shell/GameData.h"
#include "toolkit/Screen.h"

namespace romp::seaOctopus {
namespace {

// The view follows the ship a little more softly than on the rocky sea.
constexpr SeaStageParams kStage{.cameraDamping = 30, .frameCountWrap = 120'000};
constexpr double kSongFadeOutMs = 400;
constexpr double kToMapMs = 2500;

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

CoursePlacing placing(SeaStage& stage) {
    CoursePlacing placing = stage.placing();
    placing.octopusSensorDistRange = SeaDistRanges::Range{1000, 1000};
    return placing;
}

Ref<Group> makeSky(SeaLevelContext& context) {
    return createSkyBack(context.sea, *context.level.levelGr, context.mainSheet);
}

class SeaOctopusLevel : public SeaStageLevel<OctopusContext> {
public:
    explicit SeaOctopusLevel(LevelContext& level);
    ~SeaOctopusLevel() override;

private:
    ShipParams shipParams();
    Callback actionOf(std::string_view action);
    void onFrame();
    void levelRestart(RestartReason reason);
    int octopuses() const;
    void scrollCourse(double scrolled);
    void octopusCrash();
    void resumeCourse();
    size_t segmentOf(size_t index) const;
    void collectGem(DisplayObject& gem);

    SeaCourse course_;
    Wreck wreck_;
    Ship ship_;
    Octopus octopus_;
    Scenery scenery_{context_, stage_.camera, course_.end(), octopuses()};
    OutOfBombs outOfBombs_{level_.runtime.timers(), stage_.bombHandler, course_.objects(),
                           [this] { levelRestart(RestartReason::BombsUsed); }};
    bool curtainBusy_ = false;
    /// The ship met an octopus's sensor behind the curtain.
    bool octopusWaits_ = false;
    /// The course behind each octopus waits off screen until that octopus is beaten, then follows on shifted.
    struct Segment {
        bool resumed = false;
        double shift = 0;
    };
    std::vector<size_t> sensors_;
    std::vector<Segment> segments_;
    Subscription frames_;
    Cue gemFlight_;
};

SeaOctopusLevel::SeaOctopusLevel(LevelContext& level)
    : SeaStageLevel(level, makeSky, kStage),
      course_(context_.sea, {.insertTo = stage_.objectLayer(),
                             .data = completeVoyage(voyageRows(), context_.sea.seaBottomY, context_.sea.log),
                             .placing = placing(stage_),
                             .rocks = octopusRocksLook(context_.rocksSheet),
                             .bombHandler = stage_.bombHandler,
                             .actionOf = [this](std::string_view action) { return actionOf(action); }}),
      wreck_(context_.sea, context_.rocksSheet, stage_.objectLayer(), finalRocks(course_),
             // The captain looks on content once the gem is out.
             {.onFreed = [this] { ship_.setGotGem(); }, .onDown = [this](DisplayObject& gem) { collectGem(gem); }}),
      ship_(context_.sea, shipParams()),
      octopus_(context_, {.layer = stage_.objectLayer(),
                          .ship = ship_,
                          .bombHandler = stage_.bombHandler,
                          .crashShip = [this] { octopusCrash(); },
                          .onBeaten = [this] { resumeCourse(); }}) {
    stage_.launch(ship_);
    for (size_t i = 0; i < course_.objects().size(); ++i) {
        if (course_.objects()[i]->row().type == CourseType::OctopusSensor) sensors_.push_back(i);
    }
    segments_.assign(sensors_.size() + 1, {});
    segments_[0].resumed = true;
    frames_ = level.runtime.enterFrame.connect([this] { onFrame(); });
}

SeaOctopusLevel::~SeaOctopusLevel() {
    frames_ = {};
    outOfBombs_.cancel();
}

ShipParams SeaOctopusLevel::shipParams() {
    ShipParams params = stage_.shipParams([this](RestartReason reason) { levelRestart(reason); });
    params.holdFire = [this] {
        // On the last stretch the bombs are kept for the wreck.
        const bool lastStretch = ship_.reachedBombsBeforeFinalStructure() && !ship_.reachedStopCameraSensor();
        return lastStretch || octopus_.holdsFire();
    };
    return params;
}

int SeaOctopusLevel::octopuses() const {
    return static_cast<int>(std::ranges::count_if(
        course_.objects(), [](const auto& object) { return object->row().type == CourseType::OctopusSensor; }));
}

Callback SeaOctopusLevel::actionOf(std::string_view action) {
    if (action == kSwipeHint) return [this] { stage_.showSwipeHelp(); };
    if (action == kTapHint) return [this] { stage_.showTapHelp(); };
    if (action == kOctopusComes) {
        return [this] {
            // A restarted ship may stand in the sensor already: the octopus comes once the curtain has opened.
            if (curtainBusy_) {
                octopusWaits_ = true;
            } else {
                octopus_.prepare();
            }
        };
    }
    return nullptr;
}

void SeaOctopusLevel::onFrame() {
    stage_.startFrame();
    // The pieces of a ship wrecked by the octopus fly where they will, and the sea stays where it was until the
    // restart; the camera stops for that, and at the wreck, where the ship no longer jumps.
    if (stage_.camera.state != SeaCameraState::Stop) stage_.keepFlagInView();
    scrollCourse(stage_.camera.scrolled());
    octopus_.step();
    outOfBombs_.step(ship_.reachedStopCameraSensor() && !wreck_.gemFreed() && !ship_.isCrashed() && !curtainBusy_);
    scenery_.fish().step(stage_.frameCount(), stage_.camera.state == SeaCameraState::Move);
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
        segment.shift = context_.screen.screenW + lead.w() - (lead.initX() - stage_.camera.scrolled());
        segment.resumed = true;
        return;
    }
}

void SeaOctopusLevel::octopusCrash() {
    stage_.crashOnOctopus(octopus_.group());
}

void SeaOctopusLevel::collectGem(DisplayObject& gem) {
    context_.shipSounds.playShipVictorySounds();
    // Saved now, so that a child who leaves during the gem's flight keeps the win.
    level_.gameData.stepUnlockedLevel(level_.description.place.id);
    gemFlight_ = level_.kit.collect({.obj = gem.shared_from_this(), .type = CollectType::Gem, .onComplete = [this] {
                                         context_.soundsTable.stopSound("back_song", {.fadeOut = kSongFadeOutMs});
                                         level_.scene.startMapMusic();
                                         level_.scene.onPuzzleComplete({.del = kToMapMs, .askForReview = true});
                                     }});
}

void SeaOctopusLevel::levelRestart(RestartReason reason) {
    stage_.stopHint();
    outOfBombs_.cancel();
    curtainBusy_ = true;
    level_.helpHand.stopHelp();
    if (reason != RestartReason::Crash) ship_.shipCharsNegativeSounds();
    stage_.backToCheckPoint(course_.objects(), scenery_.fish(),
                            {.onHide =
                                 [this] {
                                     // Put away only behind the curtain, where a child no longer sees it go.
                                     octopus_.reset();
                                     // Bombs may have knocked pieces off before: the wreck always stands whole again.
                                     wreck_.reset();
                                 },
                             .onShow =
                                 [this] {
                                     curtainBusy_ = false;
                                     if (std::exchange(octopusWaits_, false)) octopus_.prepare();
                                 }});
}

}  // namespace

std::unique_ptr<Level> makeSeaOctopusLevel(LevelContext& context) {
    return std::make_unique<SeaOctopusLevel>(context);
}

}  // namespace romp::seaOctopus
