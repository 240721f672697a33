#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace romp {

class Game;

struct WholeGameWatchers {
    /// Told the id of each level that was won, once the map has come in after it.
    std::function<void(std::string_view)> onMap;
    /// Told what was seen of each level: its finds, its coins and the review prompts.
    std::function<void(const std::string&)> note;
};

/// Plays a new game to its end by touches alone: from the home screen over the loading screen into each level in
/// turn, each by its own walkthrough, with the map between them, to the gold cave and back to the map. It keeps an eye
/// on the coin counter in each level, as a player does, and the game reports each treasure collected. Answers what
/// went wrong: nothing when every level was won in order, without an error line, and the saved game holds the whole
/// game: level 8 open, the game complete, each level's finds as collected and the coins as the counter ended.
std::vector<std::string> playWholeGame(Game& game, const WholeGameWatchers& watchers = {});

}  // namespace romp
