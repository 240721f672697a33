#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/Characters.h"
#include "game/HelpHand.h"
#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "platform/time/Timer.h"
#include "sheets/SheetShelf.h"
#include "shell/SceneSnapshot.h"
#include "shell/ShellScene.h"
#include "shell/TreasureCaveWitness.h"

namespace romp {

/// What the game scene needs from the layers above it: every level's description and, once it is written, its maker.
/// It outlives every game scene.
struct LevelCatalogue {
    struct Entry {
        const LevelDescription* description;
        /// Empty while the level has its place on the map but no code yet.
        LevelFactory make;
    };

    void add(const LevelDescription& description, LevelFactory make = {}) {
        levels.push_back({&description, std::move(make)});
    }
    /// Null for an id that no level has.
    const Entry* find(std::string_view id) const;
    /// The levels' places on the map, for the saved progress.
    std::vector<LevelPlace> places() const;

    std::vector<Entry> levels;
    /// Told the id of each level that is won.
    std::function<void(std::string_view)> onWon;
    /// Told the id of the level and what was collected, at each collection.
    std::function<void(std::string_view, const CollectEvent&)> onCollected;
};

/// The scene in which the game is played. It hosts one visit of the current level, with the hint hand, the kit and the
/// characters that go with it. For a level that the catalogue lacks, or whose code is still to come, it logs an error
/// and returns to the map. So it does, without a word more, when the visit lacks something that it asks for (which has
/// been logged): a sheet's data file or a picture that cannot be read, or a frame that a sheet lacks. The level is
/// ended, so that it saves nothing more and leaves no child on a screen with holes, or stuck before a part that
/// cannot be built.
class GameScene : public ShellScene, public LevelHost, public TreasureCaveWitness {
public:
    GameScene(Toolkit& toolkit, GameData& gameData, Navigation& navigation, const LevelCatalogue& catalogue,
              Ref<Group> view);
    ~GameScene() override;

    void onPuzzleComplete(PuzzleCompleteParams params) override;
    void startMapMusic() override;
    void setEnteredTreasureCave() override;
    std::optional<TreasureCaveEntry> getEnteredTreasureCave() const override { return caveEntry_; }
    void levelOnCollectObject(const CollectEvent& event) override;
    Ref<Group> getCoinGr() const override { return coinGr_; }
    Ref<Group> getInventoryGr() const override { return inventoryGr_; }
    Characters& characters() override;
    /// The level of this visit, once it is made.
    Level* level() const { return level_.get(); }

private:
    void onShow(ScenePhase phase) override;
    void onHide(ScenePhase phase) override;
    void onLacking();

    const LevelCatalogue& catalogue_;
    const std::string_view levelId_;
    const LevelCatalogue::Entry* const entry_;
    const LevelDescription& description_;
    const bool wasGameComplete_;
    std::optional<TreasureCaveEntry> caveEntry_;
    bool isMade_ = false;
    bool hasShown_ = false;
    bool isBroken_ = false;
    /// Before everything that draws from a sheet; closed when the scene begins to hide, so that the map's sheets are
    /// none of this visit's.
    std::optional<SheetVisit> sheets_;

    // In the order in which they are stacked in the view.
    std::optional<HelpHand> helpHand_;
    Ref<Group> levelGr_;
    Ref<Group> coinGr_;
    Ref<Group> inventoryGr_;

    CommonGraphics graphics_;
    LevelKit kit_;
    LevelContext context_;
    /// Made at the first call of `characters`, so that a level without characters has none.
    std::optional<Characters> characters_;
    std::unique_ptr<Level> level_;
    std::optional<SceneSnapshot> snapshot_;
    Timer leaving_;
};

}  // namespace romp
