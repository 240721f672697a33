/*
 * Answers one line of the command language at a time. `answer` splits the line into a command and
 * the rest, then either drives the player or reports on the player and the runtime. Numbers and
 * word counts are checked before the player is called, so a malformed command gets a usage error
 * and leaves the game as it was. Commands that act end in `done`, which reads the clock after the
 * action, so the time it gives is the one that the action led to.
 */
#include "playtest/driver/Console.h"

#include <climits>
#include <iterator>
#include <sstream>

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/physics/Physics.h"
#include "platform/time/Tweens.h"
#include "playtest/driver/Player.h"
#include "playtest/driver/numbers.h"

namespace romp {
namespace {

constexpr double kLongestWaitMs = 24 * 60 * 60 * 1000;
constexpr double kFarthestCoordinate = 1e6;
constexpr std::string_view kBlanks = " \t\r";

Json error(std::string text) {
    return Json::Object{{"error", std::move(text)}};
}

Json listOf(const std::vector<std::string>& texts) {
    return Json::Array(texts.begin(), texts.end());
}

// For a text of blanks only, the first search finds nothing and `min` limits the cut to the whole
// text. The last search then gives `npos`, and `npos + 1` wraps round to 0, so the result is
// empty.
std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

Json Console::answer(std::string_view line) {
    line = trimmed(line);
    // A line without inner blanks is all command, because the search gives `npos`. An empty line
    // gives an empty command, which ends as an unknown one.
    const std::string command(line.substr(0, line.find_first_of(kBlanks)));
    // Names and paths may hold blanks.
    const std::string rest(trimmed(line.substr(command.size())));

    if (command == "down" || command == "move" || command == "up" || command == "tap") {
        return touch(command, wordsOf(rest));
    }
    if (command == "wait") {
        const auto ms = numberIn(rest, 0.0, kLongestWaitMs);
        if (!ms) return error("usage: wait MS");
        player_.wait(*ms);
        return done();
    }
    if (command == "key") {
        if (rest != "back") return error("usage: key back");
        player_.pressBack();
        return done();
    }
    if (command == "shot") {
        if (rest.empty()) return error("usage: shot FILE.png");
        return player_.shot(rest) ? done() : error("cannot write " + rest);
    }
    if (command == "find") return rest.empty() ? error("usage: find NAME") : find(rest);
    if (command == "state") return rest.empty() ? state() : error("usage: state");
    return error("unknown command: " + command);
}

Json Console::touch(const std::string& command, std::span<const std::string> words) {
    const bool takesId = command != "tap";
    const Json usage = error("usage: " + command + (takesId ? " X Y [ID]" : " X Y"));
    // A tap takes exactly two words, so "tap 10 20 3" is a usage error, while the other commands
    // may have a third.
    if (words.size() < 2 || words.size() > (takesId ? 3 : 2)) return usage;
    const auto x = numberIn(words[0], -kFarthestCoordinate, kFarthestCoordinate);
    const auto y = numberIn(words[1], -kFarthestCoordinate, kFarthestCoordinate);
    // Without an ID the touch belongs to finger 1, so "down 10 20" followed by "up 30 20" presses
    // and lifts the same finger.
    const auto id = words.size() > 2 ? numberIn(words[2], 0, INT_MAX) : 1;
    if (!x || !y || !id) return usage;

    if (command == "down") player_.down({*x, *y}, *id);
    if (command == "move") player_.move({*x, *y}, *id);
    if (command == "up") player_.up({*x, *y}, *id);
    if (command == "tap") player_.tap({*x, *y});
    return done();
}

// A name that matches nothing is no error: the answer then holds an empty array.
Json Console::find(std::string_view name) const {
    Json::Array found;
    for (const Sighting& seen : player_.find(name)) {
        found.push_back(Json::Object{
            {"x", seen.x}, {"y", seen.y}, {"width", seen.width}, {"height", seen.height}, {"alpha", seen.alpha}});
    }
    return Json::Object{{"found", std::move(found)}};
}

Json Console::state() const {
    const Display& display = runtime_.display();
    return Json::Object{{"time", runtime_.nowMs()},
                        {"scene", player_.scene()},
                        {"objects", display.objectCount()},
                        {"tweens", runtime_.tweens().count()},
                        {"timers", runtime_.timers().count()},
                        {"bodies", runtime_.physics().bodyCount()},
                        {"textures", display.textureCount()},
                        {"drawCalls", display.drawCalls()},
                        {"sounds", listOf(player_.sounds())},
                        {"errors", listOf(player_.errors())}};
}

Json Console::done() const {
    Json json = Json::Object{{"ok", true}, {"time", runtime_.nowMs()}};
    // The key is there only once the game has exited; it is never given as false.
    if (player_.hasExited()) json.set("exited", true);
    return json;
}

}  // namespace romp
