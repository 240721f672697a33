#include "game/GameScene.h"

#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "shell/Navigation.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr Point kGravity{0, 9.8};
constexpr double kUnitsPerMetre = 380;

bool hasCoins(std::string_view levelId) {
    return levelId != "a_fishing";
}

bool hasInventory(std::string_view levelId) {
    return levelId != "a_bridge" && levelId != "a_cave" && levelId != "a_treasure";
}

}  // namespace

GameScene::GameScene(Toolkit& toolkit, GameData& gameData, Navigation& navigation, const LevelCatalogue& catalogue,
                     Ref<Group> view)
    : ShellScene(navigation, view),
      catalogue_(catalogue),
      levelId_(gameData.getCurrentLevelName()),
      wasGameComplete_(gameData.getIsGameComplete()),
      helpHand_(std::in_place, *view, toolkit.settings.getHelpEnabled()),
      levelGr_(view->addGroup()),
      coinGr_(hasCoins(levelId_) ? view->addGroup() : nullptr),
      inventoryGr_(hasInventory(levelId_) ? view->addGroup() : nullptr),
      graphics_(toolkit),
      kit_(toolkit, gameData, graphics_, *this, *levelGr_),
      context_{toolkit.runtime, toolkit, gameData, *this, graphics_, kit_, *helpHand_, levelGr_} {
    view->myName = "screenGroup";
    levelGr_->myName = "levelGr";
    Physics& physics = toolkit.runtime.physics();
    physics.setGravity(kGravity);
    physics.setScale(kUnitsPerMetre);
    physics.start();

    const auto factory = catalogue.levels.find(levelId_);
    if (factory == catalogue.levels.end()) {
        toolkit.runtime.log().report("ERROR: there is no level " + std::string(levelId_));
        return;
    }
    level_ = factory->second(context_);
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
    if (level_) {
        level_->onDidShow();
    } else {
        navigation().onGoToMap();
    }
}

void GameScene::onHide(ScenePhase phase) {
    snapshot_.reset();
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
    if (level_) level_->levelOnCollectObject(event);
}

Characters& GameScene::characters() {
    if (!characters_) characters_.emplace(context_.toolkit, std::string(levelId_));
    return *characters_;
}

}  // namespace romp
