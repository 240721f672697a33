#include "playtest/playMonkey.h"

#include <algorithm>
#include <cstdint>

#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "playtest/driver/Monkey.h"
#include "playtest/walkthroughs/walkthroughs.h"

namespace romp {
namespace {

constexpr double kSettlingMs = 1000;

/// Whether the next run would start with the progress that this one has made. A game ends by its own exit, which saves
/// on the way out, or is ended by the system while it is put aside; so the file is read with the game put aside, as the
/// system would leave it, and the game is taken up again afterwards.
bool isProgressSaved(Game& game) {
    const Settings& settings = game.app().toolkit().settings;
    const GameData& played = game.app().gameData();
    Runtime& runtime = game.runtime();
    const bool wasAside = runtime.isSuspended();
    runtime.suspend();
    const GameData saved = game.progressOnDisk();
    if (!wasAside) runtime.resume();
    bool isSame =
        saved.getUnlockedLevel() == played.getUnlockedLevel() && saved.getCoinsEarned() == played.getCoinsEarned();
    for (int level = 1; level <= GameData::getMaxLevel(); ++level) {
        isSame = isSame && saved.getLevelProgress(level).earned == played.getLevelProgress(level).earned;
    }
    return isSame || settings.skipReadingGameData;
}

/// The level that the monkey left the game in, while it is still to be won; empty elsewhere.
std::string unwonLevel(Game& game) {
    if (game.player().hasExited() || game.player().scene() != sceneName(SceneId::Game)) return {};
    const std::string id(game.app().gameData().getCurrentLevelName());
    return game.app().hasWon(id) ? std::string() : id;
}

/// Looks over the game as the monkey left it, and has the walkthrough play on a level that it left unwon.
void judge(Game& game, MonkeyVerdict& verdict) {
    std::vector<std::string>& failures = verdict.failures;
    // A game that has closed stays as it was.
    const bool isOpen = !game.player().hasExited();
    if (isOpen && !game.player().waitUntil([&] { return !game.app().navigation().isChanging(); })) {
        failures.push_back("a touch blocker was left standing in " + game.player().scene());
    }
    if (!isProgressSaved(game)) failures.push_back("the saved game does not hold the progress");

    // A level that a child has thrown about must still be winnable from where it was left.
    const std::vector<std::string> monkeysErrors = game.player().errors();
    failures.insert(failures.end(), monkeysErrors.begin(), monkeysErrors.end());
    if (const std::string level = unwonLevel(game); !level.empty()) {
        verdict.finishedLevels.push_back(level);
        for (const std::string& failure : playWalkthrough(game, level)) {
            if (std::ranges::count(monkeysErrors, failure) == 0) {
                failures.push_back("after the monkey in " + level + ": " + failure);
            }
        }
    }
}

/// Lets the monkey play that long and then leaves the game alone for a moment: its last touch may have set off a change
/// of scene that has yet to begin.
void playMonkeyFor(Game& game, double ms, std::uint64_t seed) {
    Monkey(game.runtime(), game.player(), ~seed).play(std::max(ms - kSettlingMs, kTickMs));
    game.player().wait(kSettlingMs);
}

}  // namespace

MonkeyVerdict playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart) {
    const TemporaryFolder documents;
    if (options.machine.documents.empty()) options.machine.documents = documents.path();

    MonkeyVerdict verdict;
    for (double leftMs = minutes * 60'000; leftMs >= kTickMs; ++options.machine.seed) {
        Game game(options);
        call(onStart, game);
        playMonkeyFor(game, leftMs, options.machine.seed);
        leftMs -= std::max(game.player().nowMs(), kTickMs);
        judge(game, verdict);
    }
    return verdict;
}

MonkeyVerdict playInterrupted(GameOptions options, const std::string& levelId, Interruption interruption,
                              std::function<void(Game&)> onStart) {
    MonkeyVerdict verdict;
    const std::vector<Walkthrough> all = walkthroughs();
    const auto walkthrough = std::ranges::find(all, levelId, &Walkthrough::levelId);
    if (walkthrough == all.end()) return {.failures = {"there is no walkthrough of " + levelId}};

    options.app.startLevel = levelId;
    Game game(options);
    call(onStart, game);
    // A walkthrough is a plain run of touches and waits, so the clock stops it, between two ticks.
    struct TimeIsUp {};
    Player& player = game.player();
    Subscription watch = player.ticked.connect([&player, breakMs = player.nowMs() + interruption.walkthroughMs] {
        if (player.nowMs() >= breakMs) throw TimeIsUp{};
    });
    try {
        walkthrough->play(player);
        verdict.failures.push_back("the walkthrough of " + levelId + " was over before its break");
    } catch (const TimeIsUp&) {
        watch.cancel();
        game.runtime().input().cancelAllTouches();
        playMonkeyFor(game, interruption.monkeyMs, options.machine.seed);
        judge(game, verdict);
        return verdict;
    } catch (const PlayerStuck& stuck) {
        verdict.failures.push_back(stuck.what());
    }
    verdict.failures.insert(verdict.failures.end(), player.errors().begin(), player.errors().end());
    return verdict;
}

}  // namespace romp
