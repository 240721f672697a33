#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace romp {

class Game;
class Player;

/// Plays one level to its win. It gets the player and nothing else, so it can only look, touch and wait.
struct Walkthrough {
    std::string_view levelId;
    void (*play)(Player& player);
};

/// In the order of the levels.
std::vector<Walkthrough> walkthroughs();

/// Plays a level's walkthrough in a game that was started in that level. Answers what went wrong: nothing when the
/// level was won, the map is in and the next level is saved as open, all without an error line.
std::vector<std::string> playWalkthrough(Game& game, std::string_view levelId);

/// Plays a level's walkthrough in a game that was started in that level until `ms` of game time have passed, and
/// stops it there between two ticks with no finger left down, so that the game can be looked at as it stands. Answers
/// what went wrong: a walkthrough that was over before then, or got stuck, and any error line.
std::vector<std::string> playWalkthroughUntil(Game& game, std::string_view levelId, double ms);

/// Waits for all that follows a level's winning touch: the map, and the next level saved as open. Throws `PlayerStuck`.
void seeWinThrough(Game& game, const std::string& levelId);

}  // namespace romp
