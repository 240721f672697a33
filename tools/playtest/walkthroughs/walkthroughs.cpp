/*
 * Looks a level up by id in one table, runs its touch script on the game's player and turns the
 * outcome into a list of failure lines. A script that is stuck throws `PlayerStuck`, which both
 * runners catch and list ahead of the player's own error lines. The full run then judges the win
 * by the game's state and its saved progress. The timed run skips that judgement and is ended by
 * an exception from the tick signal.
 */
#include "playtest/walkthroughs/walkthroughs.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "playtest/Game.h"
#include "playtest/walkthroughs/bridge.h"
#include "playtest/walkthroughs/cave.h"
#include "playtest/walkthroughs/chase.h"
#include "playtest/walkthroughs/digging.h"
#include "playtest/walkthroughs/fishing.h"
#include "playtest/walkthroughs/seaOctopus.h"
#include "playtest/walkthroughs/seaRocks.h"
#include "playtest/walkthroughs/treasure.h"

namespace romp {

void seeWinThrough(Game& game, const std::string& levelId) {
    Player& player = game.player();
    if (!player.waitUntil([&] { return game.app().hasWon(levelId); })) throw PlayerStuck(levelId + " was not won");

    const int level = *game.app().gameData().getLevelNumber(levelId);
    if (level == GameData::getMaxLevel()) return;  // The player stays in the last one.
    player.waitForScene(sceneName(SceneId::Map));
    // Winning level 3 has to leave 4 or more saved as open; a game that was already further on
    // passes too.
    if (game.savedProgress().getUnlockedLevel() <= level) {
        throw PlayerStuck("the level after " + levelId + " was not saved as open");
    }
}

std::vector<Walkthrough> walkthroughs() {
    // A row for each level; its function has a file of its own in this folder.
    return {
        {"a_fishing", walkthrough::playFishing},       {"a_digging", walkthrough::playDigging},
        {"a_seaRocks", walkthrough::playSeaRocks},     {"a_natives", walkthrough::playNatives},
        {"a_bridge", walkthrough::playBridge},         {"a_cave", walkthrough::playCave},
        {"a_seaOctopus", walkthrough::playSeaOctopus}, {"a_treasure", walkthrough::playTreasure},
    };
}

std::vector<std::string> playWalkthrough(Game& game, std::string_view levelId) {
    const std::string id(levelId);
    const std::vector<Walkthrough> all = walkthroughs();
    const auto walkthrough = std::ranges::find(all, levelId, &Walkthrough::levelId);
    if (walkthrough == all.end()) return {"there is no walkthrough of " + id};

    Player& player = game.player();
    std::vector<std::string> failures;
    try {
        walkthrough->play(player);
        seeWinThrough(game, id);
    } catch (const PlayerStuck& stuck) {
        failures.push_back(stuck.what());
    }
    // Error lines are added after a win as well, so a level that was won with an error line still
    // counts as failed.
    failures.insert(failures.end(), player.errors().begin(), player.errors().end());
    return failures;
}

std::vector<std::string> playWalkthroughUntil(Game& game, std::string_view levelId, double ms) {
    const std::string id(levelId);
    const std::vector<Walkthrough> all = walkthroughs();
    const auto walkthrough = std::ranges::find(all, levelId, &Walkthrough::levelId);
    if (walkthrough == all.end()) return {"there is no walkthrough of " + id};

    // A walkthrough is a plain run of touches and waits, so the clock stops it, between two ticks.
    struct TimeIsUp {};
    Player& player = game.player();
    // The limit is fixed when the handler is connected: with the clock at 2000 and `ms` at 500,
    // the first tick at 2500 or later throws.
    Subscription watch = player.ticked.connect([&player, pauseMs = player.nowMs() + ms] {
        if (player.nowMs() >= pauseMs) throw TimeIsUp{};
    });
    std::vector<std::string> failures;
    try {
        walkthrough->play(player);
        failures.push_back("the walkthrough of " + id + " was over before its pause");
    } catch (const TimeIsUp&) {
        // Cancelled first, because the clock stays past the limit and a later tick would throw
        // again, outside this `try`.
        watch.cancel();
        // The throw can cut a drag short, before the script comes to lift its finger.
        game.runtime().input().cancelAllTouches();
    } catch (const PlayerStuck& stuck) {
        failures.push_back(stuck.what());
    }
    failures.insert(failures.end(), player.errors().begin(), player.errors().end());
    return failures;
}

}  // namespace romp
