/*
 * Keeps the player's progress in memory and mirrors it to a JSON file. Loading restores a file
 * that passes every check; otherwise it sets the file aside and writes the present state. Setters
 * change a field and then save the whole state, unless the caller passes noSave to group several
 * changes. Levels are addressed by their position in the table, counted from 1, which the
 * constructor fills from the places it is given.
 */
#include "shell/GameData.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Json.h"
#include "toolkit/Settings.h"

namespace romp {
namespace {

constexpr std::string_view kFileName = "progress.json";
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr int kMostCoins = std::numeric_limits<int>::max();
constexpr int kMostKeptInASecond = 100;

/// Such as "20261229T034512Z".
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    // strftime returns the length without the closing null, 16 characters for this format, which
    // fits the buffer.
    return {text, std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts)};
}

// Both ends count as inside, and a value that yields no integer fails.
bool isWholeWithin(const Json& value, int low, int high) {
    const auto number = value.integer();
    return number && *number >= low && *number <= high;
}

}  // namespace

GameData::GameData(Files& files, const Settings& settings, std::span<const LevelPlace> places)
    : files_(files),
      settings_(settings),
      music_(settings.getMusicEnabled()),
      saving_(files.saveEnded.connect(
          [&log = files.log(), last = saveFault_](std::string_view name, std::error_code fault) {
              // The writer reports on other files too. A fault equal to the last one stays silent,
              // while a success clears it, so the same fault is logged again if it returns later.
              // The listener copies saveFault_, which therefore has to be declared before saving_.
              if (name != kFileName) return;
              if (fault && fault != *last)
                  log.report("ERROR: cannot write " + std::string(kFileName) + ": " + fault.message());
              *last = fault;
          })) {
    if (places.size() != kLevelCount) throw std::invalid_argument("the map has a place for eight levels");
    for (const LevelPlace& place : places) {
        // A row counts as taken once its id is filled. With exactly eight places, each in range
        // and none on a taken row, no row can stay empty.
        if (place.number < 1 || place.number > kLevelCount || !entry(place.number).place.id.empty())
            throw std::invalid_argument("the place of " + std::string(place.id) + " on the map is taken or missing");
        entry(place.number).place = place;
    }
    setMusicVolume(settings.getMusicVolume().value_or(1));
    // Test builds start at sea.
    if (settings.getTestMode()) std::rotate(levelList_.begin(), levelList_.begin() + 2, levelList_.begin() + 4);
}

void GameData::loadPersistentData() {
    if (settings_.skipReadingGameData) return;
    const auto text = files_.read(kFileName, Folder::Documents, kMaxFileBytes);
    const auto saved = text ? Json::parse(*text) : std::nullopt;
    if (saved && isValid(*saved)) {
        restore(*saved);
    } else {
        // A missing file leaves nothing to keep. Anything else under the name is moved away before
        // the save below writes to that name.
        if (files_.isTaken(kFileName, Folder::Documents)) keepRejected(text ? "failed its check" : "cannot be read");
        savePersistentData();
    }
}

// Tries the plain stamped name, then "-2", "-3" and so on up to "-100", which makes 100 names at
// most.
void GameData::keepRejected(std::string_view fault) {
    const std::string stem = std::string(kFileName) + ".rejected-" + utcStamp();
    std::string kept = stem;
    // A file kept earlier in the same second keeps its name too.
    for (int copy = 2; !files_.rename(kFileName, kept, Folder::Documents); ++copy) {
        // A rename that fails although the new name is free has another cause, so trying further
        // names would not help.
        if (copy > kMostKeptInASecond || !files_.isTaken(kept, Folder::Documents)) {
            return files_.log().report("WARNING: in gameData/loadPersistentData the saved progress " +
                                       std::string(fault) + " and could not be kept. The game starts afresh.");
        }
        kept = stem + "-" + std::to_string(copy);
    }
    files_.log().report("WARNING: in gameData/loadPersistentData the saved progress " + std::string(fault) +
                        ". It is kept as " + kept + " and the game starts afresh.");
}

// The unlocked level is checked first because its value then bounds the current level: with 3
// unlocked, a current level of 4 fails. A completed game must have all eight unlocked. The list of
// finds must match the table in length as well as in values, so seven entries fail.
bool GameData::isValid(const Json& saved) const {
    if (!isWholeWithin(saved["unlockedLevel"], 1, kLevelCount)) return false;
    const int unlocked = *saved["unlockedLevel"].integer();
    const auto complete = saved["gameComplete"].boolean();
    const Json::Array& finds = saved["levelProgress"].elements();
    return isWholeWithin(saved["currentLevel"], 1, unlocked) && complete.has_value() &&
           (!*complete || unlocked == kLevelCount) && saved["music"].boolean().has_value() &&
           isWholeWithin(saved["coinsEarned"], 0, kMostCoins) &&
           isWholeWithin(saved["coinsToGiveAtFinalCave"], 0, kMostCoins) &&
           std::ranges::equal(finds, levelList_, [](const Json& earned, const LevelEntry& level) {
               return isWholeWithin(earned, 0, level.place.finds);
           });
}

// Call only after isValid has accepted the same data, since the values are taken out without
// further checks.
void GameData::restore(const Json& saved) {
    unlockedLevel_ = *saved["unlockedLevel"].integer();
    gameComplete_ = *saved["gameComplete"].boolean();
    coinsEarned_ = *saved["coinsEarned"].integer();
    coinsToGiveAtFinalCave_ = *saved["coinsToGiveAtFinalCave"].integer();
    for (int level = 1; level <= kLevelCount; ++level) {
        entry(level).earned = *saved["levelProgress"].elements()[level - 1].integer();
        // Visits are not in the file and are worked out from the unlocked level. With 3 unlocked
        // in an unfinished game, levels 1 and 2 count as visited, and choosing level 3 below marks
        // that one too.
        entry(level).isAccessed = gameComplete_ || level < unlockedLevel_;
    }
    // An unfinished game resumes at the unlocked level, whatever current level was saved. Nothing
    // is written, as the state has just been read.
    setCurrentLevel(gameComplete_ ? *saved["currentLevel"].integer() : unlockedLevel_, true);
}

void GameData::savePersistentData() {
    // The flag that skips reading stops writing as well, so such a run leaves the file untouched.
    if (settings_.skipReadingGameData) return;
    Json::Array finds;
    for (const LevelEntry& level : levelList_)
        finds.emplace_back(level.earned);
    // The keys must match those that isValid and restore look up, and the finds follow the order
    // of the table.
    const Json saved =
        Json::Object{{"unlockedLevel", unlockedLevel_},  {"currentLevel", currentLevel_},
                     {"gameComplete", gameComplete_},    {"music", music_},
                     {"coinsEarned", coinsEarned_},      {"coinsToGiveAtFinalCave", coinsToGiveAtFinalCave_},
                     {"levelProgress", std::move(finds)}};
    files_.save(kFileName, Folder::Documents, saved.dumpIndented());
}

// An unchanged value causes no save. A change made with noSave stays in memory until some later
// save writes the whole state.
template <class T>
void GameData::store(T& field, T value, bool noSave) {
    if (field == value) return;
    field = value;
    if (!noSave) savePersistentData();
}

// Gives the position in the table, not the place's own number. In test builds the first four rows
// are turned by two, so the place numbered 3 is level 1.
std::optional<int> GameData::getLevelNumber(std::string_view id) const {
    const auto found = std::ranges::find(levelList_, id, [](const LevelEntry& level) { return level.place.id; });
    if (found == levelList_.end()) return std::nullopt;
    return static_cast<int>(found - levelList_.begin()) + 1;
}

void GameData::setUnlockedLevel(int level, bool noSave) {
    store(unlockedLevel_, level, noSave);
}

void GameData::stepUnlockedLevel(std::string_view wonId) {
    const auto won = getLevelNumber(wonId);
    if (settings_.unlockAllLevels || !won) return;
    // With 3 unlocked, winning level 3 opens 4, while winning level 2 again gives 3 and changes
    // nothing. Winning level 8 stays at 8.
    const int next = std::min(*won + 1, kLevelCount);
    if (next <= unlockedLevel_) return;
    levelJustUnlocked_ = true;
    setUnlockedLevel(next);
}

void GameData::forceUnlockAllLevels() {
    if (gameComplete_) return;
    // Set directly, so that the one save made by setGameComplete covers both changes.
    unlockedLevel_ = kLevelCount;
    setIsLevelAccessed(std::nullopt);
    setGameComplete(true);
}

void GameData::setCurrentLevel(int level, bool noSave) {
    levelJustUnlocked_ = false;
    if (level != currentLevel_) setIsLevelAccessed(level);
    // Until the game is complete the new level lives in memory only, though a save for another
    // reason still writes it.
    store(currentLevel_, level, noSave || !gameComplete_);
}

void GameData::setIsLevelAccessed(std::optional<int> level) {
    // Without a level the loop runs from 1 to 8; with 3 it runs from 3 to 3.
    for (int each = level.value_or(1); each <= level.value_or(kLevelCount); ++each)
        entry(each).isAccessed = true;
}

LevelProgress GameData::getLevelProgress(std::optional<int> level) const {
    const LevelEntry& row = entry(level.value_or(currentLevel_));
    return {row.earned, row.place.finds};
}

// A value out of range is dropped, whereas incrementLevelProgress clamps: with 5 finds and 4
// earned, setting 7 changes nothing, but adding 3 gives 5.
void GameData::setLevelProgress(int earned, std::optional<int> level, bool noSave) {
    LevelEntry& row = entry(level.value_or(currentLevel_));
    if (earned >= 0 && earned <= row.place.finds) store(row.earned, earned, noSave);
}

void GameData::incrementLevelProgress(int add, std::optional<int> level, bool noSave) {
    LevelEntry& row = entry(level.value_or(currentLevel_));
    row.earned = std::clamp(row.earned + add, 0, row.place.finds);
    if (!noSave) savePersistentData();
}

void GameData::setCoinsEarned(int coins, bool noSave) {
    store(coinsEarned_, std::max(coins, 0), noSave);
}

void GameData::addCoinsEarned(int amount, bool noSave) {
    // The sum stops at the largest int instead of overflowing: with room for 5 more coins, adding
    // 10 adds 5.
    if (amount > 0) setCoinsEarned(coinsEarned_ + std::min(amount, kMostCoins - coinsEarned_), noSave);
}

void GameData::setCoinsToGiveAtFinalCave(int coins, bool noSave) {
    store(coinsToGiveAtFinalCave_, std::max(coins, 0), noSave);
}

void GameData::setGameComplete(bool complete, bool noSave) {
    store(gameComplete_, complete, noSave);
}

void GameData::setMusicEnabled(bool enabled, bool noSave) {
    store(music_, enabled, noSave);
}

void GameData::setMusicVolume(double volume) {
    // NaN needs its own case, as clamp would let it through.
    musicVolume_ = std::isnan(volume) ? 1 : std::clamp(volume, 0.0, 1.0);
}

}  // namespace romp
