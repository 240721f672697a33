/*
 * Builds the map with its marks, dotted paths and flag, and turns a tap on a mark into a journey
 * and a level to load. A tap, or the delayed `autoWalk_`, leads to `goToLevel`, which walks to a
 * neighbouring level and flies to others. Both ways end in `onArrival`, which stores the level and
 * loads it if `hasChosen_` is set. That flag also closes the marks to further taps.
 */
#include "shell/map/MapScene.h"

#include <cstdlib>

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "sheets/Sheet.h"
#include "shell/GameData.h"
#include "shell/Navigation.h"
#include "shell/TreasureCaveWitness.h"
#include "shell/map/mapLayout.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/touchFeedback.h"

namespace romp {
namespace {

using namespace common;

constexpr Size kMapSize{2048, 1536};
constexpr double kSideWidth = 676;
/// How far the side pieces reach under the map.
constexpr double kSideOverlap = 4;
constexpr double kMarkTouchSide = 180;
constexpr int kMarkScaleSlot = 1;
constexpr int kDotKinds = 5;

constexpr double kAutoWalkDelayMs = 1000;
constexpr double kLoadInPlaceMs = 500;
constexpr double kLoadOnArrivalMs = 5;

std::string resource(const std::string& name) {
    return navImgDir + "navMap/" + name;
}

bool followsRevisitedTreasureCave(const SceneManager& scenes) {
    // The cast gives null when the previous scene is missing or of another kind, and the answer is
    // then false.
    const auto* witness = dynamic_cast<const TreasureCaveWitness*>(scenes.getScene(scenes.previousName()));
    return witness && witness->getEnteredTreasureCave() == TreasureCaveEntry::MultipleTimes;
}

}  // namespace

MapScene::MapScene(const ShellContext& shell, Ref<Group> view)
    : ShellScene(shell.navigation, view),
      toolkit_(shell.toolkit),
      gameData_(shell.gameData),
      sounds_(toolkit_.sounds, navSndDir,
              {{.id = "xMark_click", .fileName = "level_tick.mp3"},
               {.id = "flag_move", .fileName = "map_flag.mp3"},
               {.id = "xMark_inactive_click", .fileName = "tap_error.mp3"}}),
      askReview_(followsRevisitedTreasureCave(toolkit_.runtime.scenes())) {
    view->myName = "screenGroup Map";
    const Sheet sheet(toolkit_.runtime, "s_map_sprite");
    const auto map = addMap();
    for (int level = 1; level <= GameData::getMaxLevel(); ++level)
        addMark(*map, sheet, level);
    // There is one path fewer than there are levels. Going up from 1 puts the dots of the path
    // from level n at `pathDots_[n - 1]`, where `routeToNeighbour` looks for them.
    for (int level = 1; level < GameData::getMaxLevel(); ++level)
        addDots(sheet, level);
    // Created after the marks and dots, so that the flag stands in front of them.
    flag_.emplace(*view, sheet, levelMark(gameData_.getCurrentLevel()).place);

    // This walk leaves `hasChosen_` false, so the flag moves to the new level but nothing is
    // loaded until the player taps.
    if (gameData_.getLevelJustUnlocked() && !gameData_.getIsGameComplete())
        autoWalk_ =
            toolkit_.runtime.timers().after(kAutoWalkDelayMs, [this] { goToLevel(gameData_.getUnlockedLevel()); });
    if (toolkit_.settings.forBeta) addBetaNote();
}

Ref<Group> MapScene::addMap() {
    const Screen& screen = toolkit_.screen;
    const double innerEdge = kMapSize.width / 2 - kSideOverlap;
    // The pieces normally reach 1020 + 676 = 1696 units from the centre. A screen 3500 wide leaves
    // a gap of 54, so each side becomes 676 + 54 + 2 = 732 wide and ends 2 units past the edge.
    const double gap = screen.screenW / 2 - innerEdge - kSideWidth;
    const double sideWidth = gap > 0 ? kSideWidth + gap + 2 : kSideWidth;

    const auto map = view().addGroup();
    for (const auto& [name, sign] : {std::pair{"map_back_left.jpg", -1}, {"map_back_right.jpg", 1}}) {
        map->add<Image>(resource(name), sideWidth, kMapSize.height)
            ->setPosition({screen.halfW + sign * (innerEdge + sideWidth / 2), screen.halfH});
    }
    // Added after the sides, so that it covers the 4 units they reach under it.
    map->add<Image>(resource("map_full.jpg"), kMapSize.width, kMapSize.height)->setPosition(screen.centre());
    return map;
}

void MapScene::addMark(Group& map, const Sheet& sheet, int level) {
    const auto& [place, frame] = levelMark(level);
    const bool isActive = level <= gameData_.getUnlockedLevel();
    const auto mark = sheet.createSingleObj(map, std::string(frame) + (isActive ? "" : "-fade"), place);
    mark->myName = "levelMark" + std::to_string(level);

    // An invisible square takes the touches, which gives each mark the same touch area whatever
    // the size of its cross. The feedback moves the cross instead, through `animObj`.
    const auto square = map.add<Rectangle>(place.x, place.y, kMarkTouchSide, kMarkTouchSide);
    square->isVisible = false;
    square->isHitTestable = true;
    addTouchFeedback({.obj = square,
                      .animObj = mark,
                      .sc = 1.6 * mark->xScale,
                      .normalSc = mark->xScale,
                      .transIndex = kMarkScaleSlot,
                      .disableTouchesBelow = true,
                      .beganCondition = [this] { return !hasChosen_; }});
    square->onTap([this, level](const TapEvent&) {
        onMarkTapped(level);
        return true;
    });
}

void MapScene::addDots(const Sheet& sheet, int fromLevel) {
    const auto path = mapPath(fromLevel);
    // Starts with a null for each point. The loop fills the odd indexes alone, so a path of 7
    // points has dots at 1, 3 and 5.
    auto& dots = pathDots_.emplace_back(path.size());
    for (std::size_t i = 1; i < path.size(); i += 2) {
        const std::string frame = "dot" + std::to_string(toolkit_.runtime.random().upTo(kDotKinds));
        dots[i] = sheet.createSingleObj(view(), frame, path[i]);
        // Dots towards a level not yet accessed are blended into the map; `routeToNeighbour` sets
        // them back to normal as the flag passes.
        if (!gameData_.getIsLevelAccessed(fromLevel + 1)) dots[i]->blendMode = BlendMode::Multiply;
    }
}

void MapScene::addBetaNote() {
    const Screen& screen = toolkit_.screen;
    const auto note = view().add<Text>(
        TextParams{.text = "*All levels are unlocked to facilitate review. Normally they unlock one by one.",
                   .x = screen.halfW + 60,
                   .y = screen.botEdge - 90,
                   .fontSize = screen.pixelWidth < 1500 ? 38.0 : 35.0});
    note->fill = {0.1, 0.1, 0.1};
}

void MapScene::onShow(ScenePhase phase) {
    if (phase == ScenePhase::Did && (askReview_ || navigation().eventParams().askForReview)) toolkit_.askForReview();
}

void MapScene::onMarkTapped(int level) {
    if (hasChosen_) return;
    // A locked mark answers with a sound and leaves `hasChosen_` alone, so the player can go on to
    // tap another.
    if (level > gameData_.getUnlockedLevel()) {
        sounds_.playSound("xMark_inactive_click");
        return;
    }
    sounds_.playSound("xMark_click");
    // The player's choice wins over the flag's own walk, whether that is still to come or under way.
    autoWalk_.cancel();
    // Runs the remaining steps, including the `onArrival` that stores the level, so
    // `getCurrentLevel` below names the level where a walking flag has ended up.
    flag_->finishWalk();
    // Must follow `finishWalk`: set earlier, it would make that walk's `onArrival` load its level
    // in place of the one tapped.
    hasChosen_ = true;
    if (level == gameData_.getCurrentLevel()) {
        navigation().onLoading(kLoadInPlaceMs);
    } else {
        goToLevel(level);
    }
}

void MapScene::goToLevel(int target) {
    sounds_.playSound("flag_move");
    // From level 3 the flag walks to 2 or 4, but flies to 6.
    if (std::abs(target - gameData_.getCurrentLevel()) == 1) {
        flag_->walk(routeToNeighbour(target));
    } else {
        flag_->flyTo(levelMark(target).place, [this, target] { onArrival(target); });
    }
}

std::vector<MapFlag::Step> MapScene::routeToNeighbour(int target) {
    std::vector<MapFlag::Step> route;
    // A path is stored under the lower of its two levels, so the way forward uses the path of
    // `from` and the way back that of `target`, reversed.
    if (const int from = gameData_.getCurrentLevel(); from < target) {
        const auto path = mapPath(from);
        const bool lightDots = gameData_.getLevelJustUnlocked();
        for (std::size_t i = 0; i < path.size(); ++i) {
            route.push_back({path[i]});
            // `path` and its dots share their indexes; points without a dot hold null and get no
            // callback. The lambda keeps its own reference to the dot.
            if (const auto dot = pathDots_[from - 1][i]; dot && lightDots)
                route.back().onReached = [dot] { dot->blendMode = BlendMode::Normal; };
        }
    } else {
        const auto path = mapPath(target);
        // Leaves out point 0, as the mark itself follows as the last step: 5 points give 4, 3, 2,
        // 1 and then the mark.
        for (std::size_t i = path.size() - 1; i > 0; --i)
            route.push_back({path[i]});
    }
    route.push_back({levelMark(target).place, [this, target] { onArrival(target); }});
    return route;
}

void MapScene::onArrival(int level) {
    // Stored before navigation is called, because the loading scene reads the current level to
    // choose its background and board.
    gameData_.setCurrentLevel(level);
    if (hasChosen_) navigation().onLoading(kLoadOnArrivalMs);
}

}  // namespace romp
