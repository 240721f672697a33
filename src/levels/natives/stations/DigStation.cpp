#include "levels/natives/stations/DigStation.h"

#include "game/HelpHand.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/invisibles.h"
#include "levels/natives/layout.h"
#include "toolkit/common.h"

namespace romp::natives {
namespace {

constexpr Point kMark{DigStation::kCenterX, kDufusY};
constexpr double kGirlOffset = 500;
constexpr double kDufusAccuracy = 45;
constexpr double kRampTopY = 355;
constexpr double kDigY = kDufusY - 80;
constexpr Point kStoneGemStart{0, -150};
constexpr double kStoneGemRiseY = -620;
constexpr Size kStoneGemAreaRatio{1.4, 1.1};
constexpr Point kStarOnChest{0, -160};
constexpr double kChestAreaAboveLid = 150;
constexpr double kSongFadeMs = 1800;
constexpr std::string_view kFootScratchIdle = "idle2_side_dufus";
/// Turns the dug sand of the hole into the jungle's loam.
constexpr Color kLoamTint{0.66, 0.57, 0.5};

// The girl steps down into the dip round the hole.
constexpr double kGirlDipReach = 800;
constexpr double kGirlDipY = 560;

// Two trees, the left one mirrored, with plants at their feet.
constexpr double kTreeY = 240;
constexpr double kTreeFromCentre = 650;
constexpr double kTrunkScale = 0.8;
constexpr Point kCrown{40, -790};
constexpr double kCrownScale = 10.0 / 7;

struct Plant {
    std::string_view frame;
    Point at;
    double scale = 1;
    double rotation = 0;
};

constexpr Plant kLeftPlants[] = {
    {"plant_red3", {-60, 10}, 0.75}, {"plant_yellow", {30, 10}, 0.6, -12}, {"plant_green", {70, 10}, 1, 5}};
constexpr Plant kRightPlants[] = {
    {"plant_black", {-70, 10}, 0.75}, {"plant_red3", {40, 10}}, {"plant_green", {90, 10}, -1.2}};

}  // namespace

DigStation::DigStation(Jungle& jungle)
    : Station(jungle, kCenterX),
      scenery_(jungle.backGroup->addGroup()),
      site_((createScenery(), jungle.stage), siteParams()),
      highlight_(*jungle.backGroup, {.x = kMark.x, .y = kMark.y}),
      stoneGem_(site_.chest().group()->addGroup(kStoneGemStart)) {
    const auto stone = jungle.nativesSheet.createSingleObj(*stoneGem_, "statue_gem");
    // An unseen area round the small stone takes a finger that lands beside it, once the dufus holds it out.
    addHitArea(*stoneGem_, {},
               {2 * kStoneGemAreaRatio.width * common::ws(stone), 2 * kStoneGemAreaRatio.height * common::hs(stone)})
        ->toBack();
    stoneGem_->myName = "stoneGem";
    stoneGem_->scale(1 / Chest::kScale);
    site_.chest().hold({.obj = stoneGem_,
                        .riseToY = kStoneGemRiseY,
                        .invName = "stonegem",
                        .popsAtOnce = true,
                        .popSound = "gem_out"});
    const Size box = site_.chest().boxSize();
    // As wide as the chest, and reaching a little above its lid; it stands on the chest's foot.
    chestHitArea_ =
        Owned<DisplayObject>(addHitArea(*site_.chest().group(), {}, {box.width, box.height + kChestAreaAboveLid}));
    chestHitArea_->anchorY = 1;
    site_.listen();
}

void DigStation::createScenery() {
    const CommonGraphics& graphics = jungle_.level.graphics;
    for (const double side : {-1.0, 1.0}) {
        const auto tree = scenery_->addGroup({centerX() + side * kTreeFromCentre, kTreeY});
        // Mirrored on the left, each crown leans away from the mark.
        tree->xScale = side;
        const auto shadow = jungle_.sandShadow(*tree, {1.7, 1.1});
        shadow->setPosition({50, 50});
        const auto trunk = graphics.getCommonGraphic(*tree, "tree_body");
        trunk->anchorY = 1;
        trunk->scale(kTrunkScale);
        const auto crown = graphics.getCommonGraphic(*tree, "tree_top", kCrown);
        crown->anchorY = 1;
        crown->scale(kTrunkScale * kCrownScale);
        for (const Plant& plant : side < 0 ? std::span(kLeftPlants) : std::span(kRightPlants)) {
            const auto image = jungle_.plantsSheet.createSingleObj(*tree, plant.frame, plant.at);
            image->anchorY = 1;
            image->xScale *= plant.scale;
            image->yScale *= std::abs(plant.scale);
            image->rotation = plant.rotation;
        }
    }
}

DigSite::Params DigStation::siteParams() {
    return {.name = "holeStates",
            .mark = kMark,
            .leaderOffset = kGirlOffset,
            .dufusAccuracy = kDufusAccuracy,
            .rampTopY = kRampTopY,
            .digY = kDigY,
            .leaderPointsFirst = true,
            .groundTint = kLoamTint,
            .grain = kLevelDir + "loam_clod.png",
            .onTap = [this] { onPuzzleTap(); },
            .onDigStart =
                [this] {
                    state_ = State::Digging;
                    stopHighlight();
                },
            .onReady =
                [this] {
                    // From the last dig until the stone gem is taken, the pirates stay at the chest.
                    if (!site_.isChestOut()) jungle_.walkEnabled = true;
                    tapEnabled = true;
                    if (site_.isChestOut()) {
                        state_ = State::ChestClosed;
                        // The star shows over the chest, not hidden behind it.
                        placeInFrontOf(*highlight_.emitter(), *site_.chest().group());
                        onTapped(*chestHitArea_, [this] { onPuzzleTap(); });
                    }
                    startHighlight(HighlightReason::Periodic);
                },
            .onDufusInPlace = [this] { dufus_.character.setForceHandType({.type = HandType::Shovel}); },
            .onChestReached =
                [this] {
                    // The shovel goes with his next move, and he may scratch his foot again.
                    dufus_.character.setForceHandType({});
                    for (const auto& posture : dufus_.character.postures())
                        posture->bannedIdleAnims.clear();
                }};
}

void DigStation::init() {
    // A chest already dug out stays as it is, shut or opening: started afresh, the station would take each tap for a
    // dig, which a hole dug to the bottom refuses, and the girl could neither open the chest nor walk on.
    if (!site_.isChestOut()) state_ = State::Init;
    resetPointing();
    JungleSounds& sounds = jungle_.sounds;
    if (!sounds.isSoundPlaying("back_song")) return;
    sounds.stopSound("back_song", {.fadeOut = kSongFadeMs});
    // A test build plays no song of its own here.
    if (jungle_.isTestBuild()) return;
    sounds.playSound("statue_song", {.loops = PlayParams::kForever, .fadeIn = kSongFadeMs});
}

void DigStation::onPuzzleTap() {
    if (!tapEnabled || site_.isDigging()) return;
    tapEnabled = false;
    stopHighlight();
    if (state_ == State::ChestClosed) return openChest();
    if (state_ == State::OpeningChest || state_ == State::Completed) return;
    jungle_.walkEnabled = false;
    // While he digs, the idle in which he bends down to scratch his foot is left out.
    if (dufus_.character.right().bannedIdleAnims.empty()) {
        for (Posture* posture : {&dufus_.character.right(), &dufus_.character.left()})
            posture->bannedIdleAnims = {std::string(kFootScratchIdle)};
    }
    site_.orderDig();
}

void DigStation::openChest() {
    state_ = State::OpeningChest;
    common::removeTapListener(chestHitArea_.ref());
    site_.chest().open([this] { complete(); });
}

void DigStation::complete() {
    state_ = State::Completed;
    jungle_.walkEnabled = true;
    stopHint();
}

void DigStation::startHighlight(HighlightReason) {
    if (state_ == State::OpeningChest || state_ == State::Completed || site_.isDigging()) return;
    Point at = kMark;
    if (site_.isChestOut()) {
        const Group& chest = *site_.chest().group();
        at = Point{chest.x, chest.y} + kStarOnChest;
    }
    highlight_.show({.x = at.x, .y = at.y});
    if (!isHintActive()) startHint({.x = at.x, .y = at.y, .firstDelayAsNormal = true});
}

void DigStation::stopHighlight() {
    highlight_.hide();
    stopHint();
}

void DigStation::raiseGirlOverHole() {
    Group& girl = *girl_.shown().group;
    const double fromHole = std::abs(girl.x - kMark.x);
    if (fromHole <= kGirlDipReach) girl.y = kGirlDipY - fromHole / kGirlDipReach * (kGirlDipY - kGirlY);
}

void DigStation::checkFrame(int frameCount) {
    site_.checkFrame();
    raiseGirlOverHole();
    if (frameCount % 5 != 0 || (state_ != State::Init && state_ != State::Digging)) return;
    idlePoint({.dir = PointType::Down, .condition = [this] { return !site_.isDigging(); }});
}

}  // namespace romp::natives
