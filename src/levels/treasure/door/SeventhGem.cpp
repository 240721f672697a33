/*
 * Leads the hunt for the gem in the chest: taps on the mark order digs until the chest comes out,
 * a tap on the chest opens it, and the two characters then walk apart. The shared state_ gates the
 * steps, from Start through InitDigging, Digging, ChestClosed, OpeningChest and CollectGem to
 * GemCollected. The dig site calls back at each turning point, while timers and a frame handler
 * carry the reactions. The hunt begins with start and ends with onRoomMade.
 */
#include "levels/treasure/door/SeventhGem.h"

#include "characters/actions.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/invisibles.h"
#include "levels/treasure/door/Crew.h"
#include "levels/treasure/door/DoorSounds.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp::treasure {
namespace {

constexpr double kChestTapAbove = 150;
/// Shallow enough for the chest to show through the first hole.
constexpr double kChestDepth = 220;
constexpr double kHintAboveMark = 50;
constexpr double kHighlightAboveChest = 100;
/// The hint taps the chest two fifths of its height above its lower edge.
constexpr double kHintUpChest = 2.5;
/// Smaller than a station's chest of the walking kit.
constexpr double kChestScale = 0.5;
constexpr double kGemRiseInChest = -700;
constexpr double kCheerAfterRiseMs = 500;
constexpr double kDufusCheerMs = 400;
constexpr int kAfterDigShortestMs = 3000;
constexpr int kAfterDigLongestMs = 5000;
constexpr double kGirlMakesRoom = -80;
constexpr double kDufusMakesRoom = 184;
constexpr double kDufusStep = 3;
constexpr int kLastSteppingFrame = 24;
constexpr double kDufusBelowGirl = 30;

Point markOf(const LevelContext& level) {
    return {level.toolkit.screen.halfW + SeventhGem::kMarkOffset.x,
            level.toolkit.screen.fullH + SeventhGem::kMarkOffset.y};
}

}  // namespace

// The setup of site_ reads stage_, so stage_ has to be initialised first. The ground height is
// taken once, from where the dufus stands at this moment.
SeventhGem::SeventhGem(LevelContext& level, Group& layer, Group& backGr, Group& charsGr, Group& frontGr, Crew& crew,
                       DoorSounds& sounds, DoorState& state, Ref<DisplayObject> gem)
    : level_(level),
      crew_(crew),
      sounds_(sounds),
      state_(state),
      backGr_(backGr),
      gem_(std::move(gem)),
      stage_{.level = level,
             .charLayer = layer,
             .backGroup = backGr,
             .frontGroup = frontGr,
             .leader = crew.girl,
             .dufus = crew.dufus,
             .groundY = crew.dufus.shown().group->y,
             .picture = [&level](Group& parent, std::string_view frame,
                                 Point at) { return level.graphics.getCommonGraphic(parent, frame, at); },
             .playSound = [&sounds](std::string_view id) { sounds.playSound(id); }},
      site_(stage_, {.name = "xMark",
                     .mark = markOf(level),
                     .dufusAccuracy = 40,
                     .rampTopY = stage_.groundY,
                     .digY = stage_.groundY,
                     .chestScale = kChestScale,
                     .chestDepth = kChestDepth,
                     .hidesMark = false,
                     .dufusStaysStill = true,
                     .smilesAtFirstDig = false,
                     .onTap = [this] { onMarkTap(); },
                     .onDigStart =
                         [this] {
                             state_ = DoorState::Digging;
                             stopHighlight();
                         },
                     .onReady = [this] { onReady(); },
                     // After the last dig too, which brings the chest out: she points at it a while later.
                     .onDigEnd = [this] { scheduleGirlPoint(); },
                     .onThirdDig =
                         [this] {
                             crew_.girl.character.setExpression(Expression::HappySurprised);
                             crew_.girl.shown().animIris({.forceY = Gaze::Down});
                         },
                     .onChestRises = [this] { onChestRises(); }}) {
    (void)charsGr;
    // The gem keeps its size in the smaller chest.
    gem_->scale(1 / kChestScale);
    site_.chest().hold({.obj = gem_, .type = CollectType::Gem, .riseToY = kGemRiseInChest, .popsAtOnce = false});
    const Size box = site_.chest().boxSize();
    // The area is 150 taller than the box in the chest's own units, and the anchor set next makes
    // all of it reach upwards from the chest's origin.
    chestHitArea_ = addHitArea(*site_.chest().group(), {}, {box.width, box.height + kChestTapAbove});
    chestHitArea_->anchorY = 1;
    frames_ = level.runtime.enterFrame.connect([this] { site_.checkFrame(); });
}

SeventhGem::~SeventhGem() {
    hint_.stop();
}

void SeventhGem::start() {
    site_.listen();
    highlightMark();
}

// One highlight serves both the mark and the chest: it is built on first use and moved after that.
void SeventhGem::highlight(Point at, Point hintAt) {
    if (!highlight_) highlight_.emplace(backGr_, HighlightParams{});
    highlight_->emitter()->setPosition(at);
    highlight_->show();
    hint_ = level_.helpHand.startHelp(
        {.x = hintAt.x, .y = hintAt.y, .firstDelayAsNormal = true, .group = &stage_.frontGroup});
}

void SeventhGem::highlightMark() {
    const Point mark = site_.mark();
    highlight(mark, {mark.x, mark.y - kHintAboveMark});
}

void SeventhGem::stopHighlight() {
    if (highlight_) highlight_->hide();
    hint_.stop();
}

// Taps are ignored during a dig or while the dufus has a gait. The first one turns Start into
// InitDigging, where more taps do nothing until onDigStart sets Digging. From ChestClosed on, the
// mark no longer answers.
void SeventhGem::onMarkTap() {
    if (site_.isDigging() || crew_.dufus.gait()) return;
    if (state_ == DoorState::Start) {
        state_ = DoorState::InitDigging;
        stopHighlight();
        crew_.girl.character.setExpression(Expression::Happy);
        crew_.dufus.character.setExpression(Expression::Happy);
        crew_.scheduleGirlPoint();
        site_.orderDig();
    } else if (state_ == DoorState::Digging) {
        site_.orderDig();
    }
}

// Until the chest is out, the player is pointed back to the mark for another dig. Only here does
// the chest begin to take taps, so it cannot be opened while it is still rising.
void SeventhGem::onReady() {
    if (!site_.isChestOut()) return highlightMark();
    if (state_ != DoorState::ChestClosed) return;
    const Ref<Group>& chest = site_.chest().group();
    // The chest's height is its tap area's, its tallest part.
    const double height = chestHitArea_->height() * chest->yScale;
    // A tap area 450 high at scale 0.5 gives 225, so the hint taps 225 / 2.5 = 90 above the
    // chest's y.
    highlight({chest->x, chest->y - kHighlightAboveChest}, {chest->x, chest->y - height / kHintUpChest});
    placeInFrontOf(*highlight_->emitter(), *chest);
    onTapped(*chestHitArea_, [this] { openChest(); });
}

// The state changes as the rise begins, which ends the orders to dig at once; onReady later relies
// on it to offer the chest.
void SeventhGem::onChestRises() {
    state_ = DoorState::ChestClosed;
    Character& dufus = crew_.dufus.character;
    dufus.setForceHandType({.apply = true});
    for (const auto& posture : dufus.postures())
        posture->bannedIdleAnims.clear();
    // The one cheer of the two: she cheers and looks into the hole, and he smiles.
    crew_.girlTimer() = level_.runtime.timers().after(kCheerAfterRiseMs, [this] {
        cheerSmall(crew_.girl.character);
        crew_.girl.shown().animIris({.forceY = Gaze::Down});
        crew_.dufus.character.setExpression(Expression::Happy);
    });
}

void SeventhGem::scheduleGirlPoint() {
    crew_.scheduleGirlPoint(level_.runtime.random().between(kAfterDigShortestMs, kAfterDigLongestMs));
}

void SeventhGem::openChest() {
    // Besides the removal of the listener, this keeps a second tap from opening the chest again.
    if (state_ != DoorState::ChestClosed) return;
    state_ = DoorState::OpeningChest;
    common::removeTapListener(chestHitArea_.ref());
    stopHighlight();
    Character& girl = crew_.girl.character;
    Character& dufus = crew_.dufus.character;
    site_.chest().open([this] { makeRoomForGems(); });
    // The lid is open once its fade is over.
    dufusCheer_ = level_.runtime.timers().after(150, [this, &girl, &dufus] {
        // She cheers 150 ms after the opening began, he at 150 + 400 = 550 ms. The timers hold
        // references into the crew, which therefore has to outlive them.
        state_ = DoorState::CollectGem;
        cheerBig(girl);
        crew_.girl.shown().animIris({.forceY = Gaze::Down});
        dufus.setExpression(Expression::Happy);
        dufusCheer_ = level_.runtime.timers().after(kDufusCheerMs, [this, &dufus] {
            cheerBig(dufus);
            crew_.girl.shown().animIris({.forceY = Gaze::Mid});
        });
    });
}

// They walk apart: from x 500 she goes to 420, and from x 600 he goes to 784. Only his arrival is
// waited for.
void SeventhGem::makeRoomForGems() {
    Walker& girl = crew_.girl;
    Walker& dufus = crew_.dufus;
    girl.moveCharacter({.xTarget = girl.x() + kGirlMakesRoom, .forceMove = Gait::Walk, .accuracy = 10});
    dufusSteps_ = level_.runtime.enterFrame.connect([this] { stepDufusDown(); });
    dufus.moveCharacter(
        {.xTarget = dufus.x() + kDufusMakesRoom, .forceMove = Gait::Walk, .accuracy = 10, .onComplete = [this] {
             // The frame handler is let go before onRoomMade runs, so he does not step down any
             // further.
             dufusSteps_ = {};
             state_ = DoorState::GemCollected;
             call(onRoomMade);
         }});
}

// Runs each frame of his walk and lowers him by 3. From her level he needs ten frames to stand 30
// below her; the test comes before the step, so an uneven start overshoots by less than 3.
void SeventhGem::stepDufusDown() {
    // He steps down in front of her as he walks.
    const Posture& dufus = crew_.dufus.shown();
    Group& right = *crew_.dufus.character.right().group;
    if (!crew_.dufus.character.isWalking(true) || !dufus.curAnim || dufus.curAnim->frame > kLastSteppingFrame) return;
    if (right.y - crew_.girl.shown().group->y < kDufusBelowGirl) {
        // The right posture alone is measured but all are moved, so his height stays the same when
        // another one is shown.
        for (const auto& posture : crew_.dufus.character.postures())
            posture->group->y += kDufusStep;
    }
}

}  // namespace romp::treasure
