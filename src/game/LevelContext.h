#pragma once

#include "game/Level.h"

namespace romp {

class Characters;
class CommonGraphics;
class GameData;
class Group;
class HelpHand;
class LevelKit;
struct LevelDescription;
class Runtime;
class Toolkit;

struct PuzzleCompleteParams {
    /// Milliseconds before the change to the map.
    double del = 0;
    bool askForReview = false;
};

/// What a level and its kit may ask of the game scene.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    /// Hands a won level over to the map.
    virtual void onPuzzleComplete(PuzzleCompleteParams params) = 0;
    virtual void startMapMusic() = 0;
    virtual void setEnteredTreasureCave() = 0;
    virtual void levelOnCollectObject(const CollectEvent& event) = 0;
    /// Null on the levels that have no such group.
    virtual Ref<Group> getCoinGr() const = 0;
    virtual Ref<Group> getInventoryGr() const = 0;
    /// The character driver of this visit, made at the first call. It outlives the level.
    virtual Characters& characters() = 0;
};

/// All that a level is given. It is made for the visit and outlives the level, so things may keep a reference to it.
struct LevelContext {
    const LevelDescription& description;
    Runtime& runtime;
    Toolkit& toolkit;
    GameData& gameData;
    LevelHost& scene;
    CommonGraphics& graphics;
    LevelKit& kit;
    HelpHand& helpHand;
    /// The level's own group, below the coins and the inventory.
    Ref<Group> levelGr;

    Characters& characters() const { return scene.characters(); }
};

}  // namespace romp
