#include "game/GameScene.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "shell/Navigation.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr Point kGravity{0, 9.8};
constexpr double kUnitsPerMetre = 380;

/// What the scene stands on while it shows that there is no such level.
const LevelDescription kNoLevel{};

}  // namespace

const LevelCatalogue::Entry* LevelCatalogue::find(std::string_view id) const {
    const auto found = std::ranges::find(levels, id, [](const Entry& entry) { return entry.description->place.id; });
    return found == levels.end() ? nullptr : &*found;
}

std::vector<LevelPlace> LevelCatalogue::places() const {
    std::vector<LevelPlace> places;
    for (const Entry& entry : levels)
        places.push_back(entry.description->place);
    return places;
}

GameScene::GameScene(Toolkit& toolkit, GameData& gameData, Navigation& navigation, const LevelCatalogue& catalogue,
                     Ref<Group> view)
    : ShellScene(navigation, view),
      catalogue_(catalogue),
      levelId_(gameData.getCurrentLevelName()),
      entry_(catalogue.find(levelId_)),
      description_(entry_ ? *entry_->description : kNoLevel),
      wasGameComplete_(gameData.getIsGameComplete()),
      sheets_(std::in_place, toolkit.runtime, [this](const std::string&) { onLacking(); }),
      helpHand_(std::in_place, *view, toolkit.settings.getHelpEnabled()),
      levelGr_(view->addGroup()),
      coinGr_(description_.hasCoins ? view->addGroup() : nullptr),
      inventoryGr_(description_.hasInventory ? view->addGroup() : nullptr),
      graphics_(toolkit),
      kit_(toolkit, gameData, graphics_, *this, *levelGr_, description_),
      context_{description_, toolkit.runtime, toolkit, gameData, *this, graphics_, kit_, *helpHand_, levelGr_} {
    view->myName = "screenGroup";
    levelGr_->myName = "levelGr";
    Physics& physics = toolkit.runtime.physics();
    physics.setGravity(kGravity);
    physics.setScale(kUnitsPerMetre);
    physics.start();

    if (!entry_ || !entry_->make) {
        toolkit.runtime.log().report("ERROR: there is no level " + std::string(levelId_));
        return;
    }
    if (!isBroken_) level_ = entry_->make(context_);
    isMade_ = true;
    // A level that has found something lacking while it was made goes before it is shown.
    if (isBroken_) {
        level_.reset();
        return;
    }
    view->insert(level_->curtain());
}

GameScene::~GameScene() {
    snapshot_.reset();
    level_.reset();
    characters_.reset();
    helpHand_.reset();
    // The tree goes before the kit, whose callbacks it holds.
    view().removeChildren();
    context_.runtime.physics().pause();
}

void GameScene::onShow(ScenePhase phase) {
    if (phase == ScenePhase::Will) {
        if (level_) level_->onWillShow();
        snapshot_.emplace(view(), context_.toolkit.screen, true);
        return;
    }
    snapshot_.reset();
    hasShown_ = true;
    if (level_) {
        level_->onDidShow();
    } else {
        navigation().onGoToMap();
    }
}

void GameScene::onLacking() {
    if (std::exchange(isBroken_, true) || !isMade_) return;
    // Told from inside the level, which therefore goes at the end of the tick.
    if (level_) context_.runtime.retire(std::shared_ptr<Level>(std::move(level_)));
    // The map is sent for from outside the reading, which the change of scene would otherwise end under it.
    if (hasShown_)
        leaving_ = context_.runtime.timers().after(0, [this] {
            if (isSceneActive()) navigation().onGoToMap();
        });
}

void GameScene::onHide(ScenePhase phase) {
    snapshot_.reset();
    sheets_.reset();
    if (phase == ScenePhase::Will) snapshot_.emplace(view(), context_.toolkit.screen, false);
}

void GameScene::onPuzzleComplete(PuzzleCompleteParams params) {
    call(catalogue_.onWon, levelId_);
    navigation().onGoToMap(params.del, {.askForReview = params.askForReview});
}

void GameScene::startMapMusic() {
    // A level that is won while it fades out may be on its way home, where that song has no place.
    if (isSceneActive()) navigation().startMapMusic();
}

void GameScene::setEnteredTreasureCave() {
    // The last level has no other end: the player stays in the cave for as long as they like.
    call(catalogue_.onWon, levelId_);
    caveEntry_ = wasGameComplete_ ? TreasureCaveEntry::MultipleTimes : TreasureCaveEntry::FirstTime;
}

void GameScene::levelOnCollectObject(const CollectEvent& event) {
    call(catalogue_.onCollected, levelId_, event);
    if (level_) level_->levelOnCollectObject(event);
}

Characters& GameScene::characters() {
    if (!characters_) characters_.emplace(context_.toolkit, description_.cast);
    return *characters_;
}

}  // namespace romp
