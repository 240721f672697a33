/*
 * Runs one play of the game as the command line asks and reports it in JSON on standard output.
 * The monkey, an interrupted walkthrough, the whole game and a single walkthrough each end in a
 * verdict, whose ok also decides the exit code. With no walkthrough, or with one that has been
 * paused, the game answers commands from standard input until that closes. A Photographer, when
 * given a folder, hooks into each game's ticks to save pictures along the way.
 */
#include <filesystem>
#include <iostream>
#include <set>

#include "platform/files/locations.h"
#include "playtest/Options.h"
#include "playtest/driver/Console.h"
#include "playtest/playMonkey.h"
#include "playtest/walkthroughs/walkthroughs.h"
#include "playtest/walkthroughs/wholeGame.h"

namespace romp {
namespace {

// Differs from EXIT_FAILURE, so a script can tell a bad command line from a failed run.
constexpr int kExitUsage = 2;
/// The walkthrough that plays every level in turn from a new game.
constexpr std::string_view kWholeGame = "all";
constexpr const char* kUsage =
    "usage: playtest [--size WxH] [--seed N] [--data DIR] [--language LOCALE] [--platform NAME] [--store NAME]\n"
    "                [--level ID] [--walkthrough ID|all [--interrupt T,M | --pause T] | --monkey MINUTES]\n"
    "                [--shots DIR]\n"
    "commands: wait MS, down|move|up X Y [ID], tap X Y, key back, shot FILE.png, state, find NAME\n";

/// Saves a numbered picture every two seconds of game time; none when it has no folder.
class Photographer {
public:
    explicit Photographer(std::string folder) : folder_(std::move(folder)) {}

    /// Saves the screen as it is now under that name, beside the numbered pictures.
    void snap(Game& game, std::string_view name) const {
        // The folder is made by follow, which therefore has to be called first.
        if (folder_.empty()) return;
        const std::string path = folder_ + "/" + std::string(name) + ".png";
        if (!game.player().shot(path)) throw std::runtime_error("cannot write " + path);
    }

    void follow(Game& game) {
        if (folder_.empty()) return;
        std::filesystem::create_directories(folder_);
        // The callback holds on to this object and the game by address, so both must stay in place
        // while the game ticks. Following another game replaces the subscription, but the count
        // goes on, so a later run does not overwrite earlier pictures.
        watch_ = game.player().ticked.connect([this, &game] {
            if (game.runtime().clock().ticks() % kTicksBetweenShots != 0) return;
            char name[24];
            // The first picture is 0001.png. The buffer has room for any int, even once the number
            // outgrows four digits.
            std::snprintf(name, sizeof name, "/%04d.png", ++count_);
            if (!game.player().shot(folder_ + name)) throw std::runtime_error("cannot write " + folder_ + name);
        });
    }

private:
    static constexpr int kTicksBetweenShots = 2 * kTicksPerSecond;

    std::string folder_;
    int count_ = 0;
    Subscription watch_;
};

int conclude(std::vector<std::string> failures, Json::Object more = {}) {
    // A long run meets the same fault many times.
    std::set<std::string> seen;
    // insert reports false for a text it has already seen, so A, B, A becomes A, B. At least one
    // of each failure stays, so ok is not affected.
    std::erase_if(failures, [&](const std::string& failure) { return !seen.insert(failure).second; });
    more.insert(more.begin(), {{"ok", failures.empty()}, {"errors", Json::Array(failures.begin(), failures.end())}});
    const Json verdict = std::move(more);
    std::cout << verdict.dump() << std::endl;
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int conclude(const MonkeyVerdict& verdict) {
    // Levels that were played on to the end are listed for information and do not make the verdict
    // fail.
    return conclude(verdict.failures,
                    {{"finished", Json::Array(verdict.finishedLevels.begin(), verdict.finishedLevels.end())}});
}

int run(PlaytestOptions options) {
    if (!findResourceFolder()) throw std::runtime_error("there is no resource folder; scripts/build makes it");
    Photographer photographer(options.shots);
    const auto follow = [&](Game& game) { photographer.follow(game); };
    if (options.monkeyMinutes) return conclude(playMonkey(options.game, *options.monkeyMinutes, follow));
    if (options.interruption) {
        return conclude(playInterrupted(options.game, options.walkthrough, *options.interruption, follow));
    }

    // This comes before the walkthrough is used as a start level, because "all" is not the name of
    // one.
    if (options.walkthrough == kWholeGame) {
        Game game(options.game);
        photographer.follow(game);
        return conclude(playWholeGame(
            game, {.onMap = [&](std::string_view won) { photographer.snap(game, "map-after-" + std::string(won)); },
                   .note = [](const std::string& line) { std::cerr << line << std::endl; }}));
    }
    // The walkthrough's level takes the place of --level, and must be set before the game is built
    // from these options.
    if (!options.walkthrough.empty()) options.game.app.startLevel = options.walkthrough;
    Game game(options.game);
    photographer.follow(game);
    if (options.pauseMs) {
        // Stopped where it was, the game takes commands as it does without a walkthrough.
        if (std::vector<std::string> failures = playWalkthroughUntil(game, options.walkthrough, *options.pauseMs);
            !failures.empty()) {
            return conclude(std::move(failures));
        }
    } else if (!options.walkthrough.empty()) {
        return conclude(playWalkthrough(game, options.walkthrough));
    }

    const std::string& level = options.game.app.startLevel;
    // Only a game that is already running can look up the level. An unknown one is reported as a
    // usage error.
    if (!level.empty() && !game.app().gameData().getLevelNumber(level)) {
        throw std::invalid_argument("--level cannot be \"" + level + "\"");
    }
    Console console(game.runtime(), game.player());
    for (std::string line; std::getline(std::cin, line);) {
        // endl flushes each answer, so a program at the other end of a pipe can read it before
        // sending its next command.
        std::cout << console.answer(line).dump() << std::endl;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace romp

int main(int argc, char** argv) {
    // invalid_argument is a logic_error, so the two handlers do not overlap. PlayerStuck is a
    // runtime_error and ends in the second, without the usage text.
    try {
        return romp::run(romp::PlaytestOptions::parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const std::invalid_argument& error) {
        std::cerr << "playtest: " << error.what() << "\n" << romp::kUsage;
        return romp::kExitUsage;
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
