#include "playtest/playMonkey.h"

#include "playtest/driver/Monkey.h"

namespace romp {
namespace {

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

}  // namespace

std::vector<std::string> playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart) {
    const TemporaryFolder documents;
    if (options.machine.documents.empty()) options.machine.documents = documents.path();

    std::vector<std::string> errors;
    for (double leftMs = minutes * 60'000; leftMs >= kTickMs; ++options.machine.seed) {
        Game game(options);
        call(onStart, game);
        Monkey(game.runtime(), game.player(), ~options.machine.seed).play(leftMs);
        leftMs -= std::max(game.player().nowMs(), kTickMs);
        if (!game.player().waitUntil([&] { return !game.app().navigation().isChanging(); })) {
            errors.push_back("a touch blocker was left standing in " + game.player().scene());
        }
        if (!isProgressSaved(game)) errors.push_back("the saved game does not hold the progress");
        errors.insert(errors.end(), game.player().errors().begin(), game.player().errors().end());
    }
    return errors;
}

}  // namespace romp
