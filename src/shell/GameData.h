#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/core/Signal.h"
#include "shell/LevelPlace.h"

namespace romp {

class Files;
class Json;
class Settings;

enum class TreasureType { Chest, Pile, Pouch };

/// The coins that a treasure pays, both ends included.
struct TreasureLimits {
    int low;
    int high;
};

/// The finds of one level.
struct LevelProgress {
    int earned = 0;
    int total = 0;
};

/// The player's progress for the whole run, mirrored into "progress.json" whenever a saved value changes. Levels are
/// numbered from 1 in play order. A save hands the whole state to the files' writer, which puts it on the disk beside
/// the game's ticks; the newest state wins. A save that fails leaves the old file, and play goes on; its cause is
/// logged once, when the game hears of it, however many saves it spoils, and every save tries again.
class GameData {
public:
    /// The places on the map.
    static constexpr int kLevelCount = 8;

    /// One place for each number from 1 to `kLevelCount`, in any order; throws `std::invalid_argument` otherwise.
    GameData(Files& files, const Settings& settings, std::span<const LevelPlace> places);

    /// Reads the file; one that is missing or fails any check is replaced by the present state. Whatever has the name
    /// and cannot be restored, be it a file that cannot be read or fails a check, a folder or a device, is first kept
    /// beside it, as "progress.json.rejected-<UTC time>", with a warning line.
    void loadPersistentData();
    void savePersistentData();

    static constexpr int getMaxLevel() { return kLevelCount; }
    /// The level's id, such as "a_fishing".
    std::string_view getLevelFileName(int level) const { return entry(level).place.id; }
    const LevelPlace& getLevelPlace(int level) const { return entry(level).place; }
    std::optional<int> getLevelNumber(std::string_view id) const;

    int getUnlockedLevel() const { return unlockedLevel_; }
    void setUnlockedLevel(int level, bool noSave = false);
    /// Opens the level after the one that was won.
    void stepUnlockedLevel(std::string_view wonId);
    /// True from the opening of a level until a level is next chosen.
    bool getLevelJustUnlocked() const { return levelJustUnlocked_; }
    void forceUnlockAllLevels();

    int getCurrentLevel() const { return currentLevel_; }
    std::string_view getCurrentLevelName() const { return getLevelFileName(currentLevel_); }
    const LevelPlace& getCurrentPlace() const { return getLevelPlace(currentLevel_); }
    /// Saved only once the game is complete; until then a new run starts at the unlocked level.
    void setCurrentLevel(int level, bool noSave = false);

    bool getIsLevelAccessed(int level) const { return entry(level).isAccessed; }
    /// Marks one level as visited, or all.
    void setIsLevelAccessed(std::optional<int> level);

    /// Without a number, these concern the current level.
    LevelProgress getLevelProgress(std::optional<int> level = {}) const;
    void setLevelProgress(int earned, std::optional<int> level = {}, bool noSave = false);
    void incrementLevelProgress(int add = 1, std::optional<int> level = {}, bool noSave = false);

    int getCoinsEarned() const { return coinsEarned_; }
    void setCoinsEarned(int coins, bool noSave = false);
    void addCoinsEarned(int amount, bool noSave = false);
    int getCoinsToGiveAtFinalCave() const { return coinsToGiveAtFinalCave_; }
    void setCoinsToGiveAtFinalCave(int coins, bool noSave = false);
    static constexpr TreasureLimits getTreasureLimits(TreasureType type) {
        return type == TreasureType::Chest ? TreasureLimits{300, 500} : TreasureLimits{100, 200};
    }

    bool getIsGameComplete() const { return gameComplete_; }
    void setGameComplete(bool complete, bool noSave = false);

    bool getMusicEnabled() const { return music_; }
    void setMusicEnabled(bool enabled, bool noSave = false);
    double getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume);

private:
    struct LevelEntry {
        LevelPlace place;
        int earned = 0;
        bool isAccessed = false;
    };

    LevelEntry& entry(int level) { return levelList_.at(level - 1); }
    const LevelEntry& entry(int level) const { return levelList_.at(level - 1); }
    template <class T>
    void store(T& field, T value, bool noSave);
    bool isValid(const Json& saved) const;
    void restore(const Json& saved);
    /// `fault` says what was wrong, such as "failed its check".
    void keepRejected(std::string_view fault);

    Files& files_;
    const Settings& settings_;
    std::array<LevelEntry, kLevelCount> levelList_;
    int unlockedLevel_ = 1;
    int currentLevel_ = 1;
    int coinsEarned_ = 0;
    int coinsToGiveAtFinalCave_ = 20000;
    bool gameComplete_ = false;
    bool levelJustUnlocked_ = false;
    bool music_;
    double musicVolume_ = 1;
    /// Why the last save failed, which has been logged; cleared by a save that succeeds. Apart, so that the listener
    /// to the writer's reports need not follow the object when it moves.
    std::shared_ptr<std::error_code> saveFault_ = std::make_shared<std::error_code>();
    Subscription saving_;
};

}  // namespace romp
