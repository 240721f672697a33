#include "playtest/playMonkey.h"

#include "playtest/driver/Monkey.h"

namespace romp {

std::vector<std::string> playMonkey(GameOptions options, double minutes, std::function<void(Game&)> onStart) {
    const TemporaryFolder documents;
    if (options.machine.documents.empty()) options.machine.documents = documents.path();

    std::vector<std::string> errors;
    for (double leftMs = minutes * 60'000; leftMs >= kTickMs; ++options.machine.seed) {
        Game game(options);
        call(onStart, game);
        Monkey(game.runtime(), game.player(), ~options.machine.seed).play(leftMs);
        leftMs -= std::max(game.player().nowMs(), kTickMs);
        errors.insert(errors.end(), game.player().errors().begin(), game.player().errors().end());
    }
    return errors;
}

}  // namespace romp
