/*
 * Plays all levels in the order of the walkthrough table, in one game, and compares what was seen
 * on the way with what was saved. A coin watch listens to the player's ticks throughout, while the
 * main loop goes from loading screen to level to map. A level that cannot go on throws
 * `PlayerStuck`, which ends the run and skips the check of the saved game. Mismatches in the saved
 * game are gathered instead, so one run can report several.
 */
#include "playtest/walkthroughs/wholeGame.h"

#include <map>
#include <optional>

#include "platform/Native.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/coinCounter.h"
#include "playtest/walkthroughs/walkthroughs.h"

namespace romp {
namespace {

/// The splash film comes first.
constexpr double kHomeAwaitedMs = 60'000;
constexpr double kLevelAwaitedMs = 60'000;
/// After a first win the flag sets off by itself a second after the map is in, and walks on to the new level; a
/// player waits until it stops.
constexpr double kFlagRestMs = 1500;
constexpr double kFlagWalkAwaitedMs = 10'000;
// A number counts as steady after two equal readings, so it has to stand for at least 15 ticks to
// be sure of notice.
constexpr int kTicksBetweenReadings = 15;

/// The coin counter as a player follows it through the levels: its first and last steady number in each.
class CoinWatch {
public:
    struct Span {
        int first = 0;
        int last = 0;
    };

    // The handler keeps `this` and a reference to the game, so the watch must stay where it was
    // built and the game must outlive it.
    explicit CoinWatch(Game& game) {
        watch_ = game.player().ticked.connect([this, &game] {
            Player& player = game.player();
            if (++ticks_ % kTicksBetweenReadings != 0) return;
            // Outside a level the reading is empty. That also clears `previous_`, so a number from
            // before the map is not paired with one from after it.
            const std::optional<int> reading =
                player.scene() == "game" ? walkthrough::readCoinCounter(player) : std::nullopt;
            // A number seen twice running has stopped rolling.
            if (reading && reading == previous_) {
                const std::string level(game.app().gameData().getCurrentLevelName());
                // The first steady number makes the span, and later ones move only `last`.
                // Readings of 0, 0, 5, 7, 7 give a span from 0 to 7; the 5 was seen once and
                // leaves no trace.
                spans_.try_emplace(level, Span{*reading, *reading}).first->second.last = *reading;
            }
            previous_ = reading;
        });
    }

    // Null where no steady number was read in the level. The pointer stays good while further
    // levels are added, since a map does not move its entries.
    const Span* of(const std::string& levelId) const {
        const auto found = spans_.find(levelId);
        return found == spans_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Span> spans_;
    std::optional<int> previous_;
    long ticks_ = 0;
    // Declared last and so destroyed first, before the fields that its handler uses.
    Subscription watch_;
};

// The rest period starts anew at each tick on which the flag is out of sight or has moved at all.
// A flag that stops at 3000 ms lets this return at about 4500 ms. One that is still moving after
// ten seconds throws.
void waitForFlagToRest(Player& player) {
    std::optional<Point> last;
    double stillSinceMs = player.nowMs();
    const double giveUpMs = player.nowMs() + kFlagWalkAwaitedMs;
    while (player.nowMs() - stillSinceMs < kFlagRestMs) {
        if (player.nowMs() > giveUpMs) throw PlayerStuck("the flag on the map never came to rest");
        const std::optional<Sighting> flag = player.findOnScreen("mapFlag");
        const std::optional<Point> now = flag ? std::optional(flag->centre()) : std::nullopt;
        if (!now || now != last) stillSinceMs = player.nowMs();
        last = now;
        player.tick();
    }
}

/// From the map, into the next level.
void chooseOnMap(Player& player, int level) {
    player.tapOn("levelMark" + std::to_string(level));
    player.waitForScene("navLoading");
}

std::string describe(const std::string& levelId, int treasures, const CoinWatch::Span* coins, int reviews) {
    std::string line = levelId + ": " + std::to_string(treasures) + " treasures, coins ";
    line += coins ? std::to_string(coins->first) + " to " + std::to_string(coins->last) : "not shown";
    return line + ", " + std::to_string(reviews) + " review prompts";
}

// Sets three accounts against each other: the saved game, the app's own count of treasures, and
// the coin counter as it was read from the screen.
void checkSavedGame(Game& game, const CoinWatch& coins, std::vector<std::string>& failures) {
    const GameData saved = game.savedProgress();
    if (saved.getUnlockedLevel() != GameData::getMaxLevel())
        failures.push_back("the saved game has level " + std::to_string(saved.getUnlockedLevel()) + " open");
    if (!saved.getIsGameComplete()) failures.push_back("the saved game is not complete");

    // Starts at 0, so the first level that shows coins has to begin with none. Spans of 0 to 5 and
    // 5 to 9 agree and leave 9 for the saved total.
    int counted = 0;
    for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
        const std::string id(saved.getLevelFileName(level));
        const int earned = saved.getLevelProgress(level).earned;
        if (const int collected = game.app().treasuresCollected(id); earned != collected) {
            failures.push_back("the saved game holds " + std::to_string(earned) + " finds of " + id + ", where " +
                               std::to_string(collected) + " treasures were collected");
        }
        const CoinWatch::Span* span = coins.of(id);
        // A level without a steady reading leaves `counted` alone, so the next one is compared
        // with the last number seen.
        if (!span) continue;
        if (span->first != counted) {
            failures.push_back("the coin counter began " + id + " at " + std::to_string(span->first) +
                               ", where the level before left it at " + std::to_string(counted));
        }
        // Taken from the screen even after a mismatch, so one jump is reported once and not again
        // for each later level.
        counted = span->last;
    }
    if (saved.getCoinsEarned() != counted) {
        failures.push_back("the saved game holds " + std::to_string(saved.getCoinsEarned()) +
                           " coins, where the counter ended at " + std::to_string(counted));
    }
    const CoinWatch::Span* cave = coins.of(std::string(saved.getLevelFileName(GameData::getMaxLevel())));
    if (!cave || cave->last <= cave->first) failures.push_back("the gold cave paid out nothing");
    // The treasure walkthrough taps the gold until it gives no more.
    if (saved.getCoinsToGiveAtFinalCave() != 0) {
        failures.push_back("the saved game keeps " + std::to_string(saved.getCoinsToGiveAtFinalCave()) +
                           " coins in the gold cave, which was emptied");
    }
}

}  // namespace

std::vector<std::string> playWholeGame(Game& game, const WholeGameWatchers& watchers) {
    Player& player = game.player();
    // Connected before the first wait, and kept until the saved game has been checked against its
    // spans.
    const CoinWatch coins(game);
    std::vector<std::string> failures;
    try {
        player.waitForScene("navHome", kHomeAwaitedMs);
        player.wait(600);
        player.tapOn("playButton");
        // While only the first level is open, the play button leads straight to its loading screen.
        player.waitForScene("navLoading");

        const std::vector<Walkthrough> all = walkthroughs();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const std::string id(all[i].levelId);
            // Levels count from 1 and table rows from 0, so the table has to be in the game's own
            // order. The name check below stops the run where the two part.
            const int level = static_cast<int>(i) + 1;
            if (level > 1) chooseOnMap(player, level);
            player.waitForScene("game", kLevelAwaitedMs);
            if (const std::string_view playing = game.app().gameData().getCurrentLevelName(); playing != id)
                throw PlayerStuck("the map led to " + std::string(playing) + " in place of " + id);

            // The record counts over the whole game, so a level's share is a difference: 1 before
            // and 2 after gives 1. The second reading waits for the flag to rest, which takes in
            // prompts that come with the map.
            const int reviewsBefore = game.runtime().native().record().reviewRequests;
            all[i].play(player);
            seeWinThrough(game, id);
            // A later level that was already marked as won would pass its own win check at once,
            // without having been played to its end.
            for (std::size_t later = i + 1; later < all.size(); ++later) {
                if (game.app().hasWon(std::string(all[later].levelId)))
                    throw PlayerStuck(std::string(all[later].levelId) + " was won before its turn");
            }
            // `seeWinThrough` returns early after the last level, so this wait covers the way back
            // to the map for that one too.
            player.waitForScene("navMap");
            waitForFlagToRest(player);
            call(watchers.onMap, id);
            const int reviews = game.runtime().native().record().reviewRequests - reviewsBefore;
            call(watchers.note, describe(id, game.app().treasuresCollected(id), coins.of(id), reviews));
        }
        checkSavedGame(game, coins, failures);
    } catch (const PlayerStuck& stuck) {
        failures.push_back(stuck.what());
    }
    failures.insert(failures.end(), player.errors().begin(), player.errors().end());
    return failures;
}

}  // namespace romp
