#include "playtest/playMonkey.h"

#include <algorithm>

#include "playtest/driver/Monkey.h"
#include "playtest/walkthroughs/walkthroughs.h"

namespace romp {
namespace {

constexpr double kSettlingMs = 1000;

/// Whether the next run would start with the progress that this one has made.
bool isProgressSaved(Game& game) {
    const Settings& settings = game.app().toolkit().settings;
    const GameData& played = game.app().gameData();
    const GameData saved = game.savedProgress();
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

}  // namespace

MonkeyVerdict playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart) {
    const TemporaryFolder documents;
    if (options.machine.documents.empty()) options.machine.documents = documents.path();

    MonkeyVerdict verdict;
    std::vector<std::string>& failures = verdict.failures;
    for (double leftMs = minutes * 60'000; leftMs >= kTickMs; ++options.machine.seed) {
        Game game(options);
        call(onStart, game);
        // The monkey's last touch may set off a change of scene that has yet to begin, so the game is left alone for a
        // moment at the end of its time.
        Monkey(game.runtime(), game.player(), ~options.machine.seed).play(std::max(leftMs - kSettlingMs, kTickMs));
        game.player().wait(kSettlingMs);
        leftMs -= std::max(game.player().nowMs(), kTickMs);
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
    return verdict;
}

}  // namespace romp
