#include "playtest/walkthroughs/walkthroughs.h"

#include <algorithm>

#include "playtest/Game.h"
#include "playtest/walkthroughs/digging.h"
#include "playtest/walkthroughs/fishing.h"

namespace romp {

std::vector<Walkthrough> walkthroughs() {
    // A row for each level; its function has a file of its own in this folder.
    return {
        {"a_fishing", walkthrough::playFishing},
        {"a_digging", walkthrough::playDigging},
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
        if (!player.waitUntil([&] { return game.app().hasWon(id); })) failures.push_back(id + " was not won");
    } catch (const PlayerStuck& stuck) {
        failures.push_back(stuck.what());
    }
    failures.insert(failures.end(), player.errors().begin(), player.errors().end());
    return failures;
}

}  // namespace romp
