#pragma once

#include <string>

namespace romp {

class GameData;
class Group;

/// Draws the current level's board round the group's origin: its socket with the prize once that is won, its finds,
/// and its title in that language.
void drawLoadingBoard(Group& board, const GameData& gameData, const std::string& languageId);

}  // namespace romp
