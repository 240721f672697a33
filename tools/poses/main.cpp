// Shows reactions, faces and rigs to whoever edits them, as the last asset build left them.

#include <iostream>
#include <string>
#include <vector>

#include "characters/Characters.h"
#include "characters/reactions/ReactionLibrary.h"
#include "characters/reactions/reactionJson.h"
#include "platform/display/Display.h"
#include "platform/files/locations.h"
#include "platform/headless/Headless.h"
#include "poses/pictures.h"
#include "toolkit/Toolkit.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kUsage =
    "usage: poses --json ID                     print every keyed frame of a reaction\n"
    "       poses --picture ID FILE.png [TYPE]  draw a reaction as a strip of poses, on TYPE's rig if given\n"
    "       poses --faces TYPE FILE.png         draw every expression\n"
    "       poses --postures TYPE FILE.png      draw every posture and hand\n"
    "TYPE is captain, dufus, girl, granny, native_front or native_side.\n";

constexpr int kPictureWidth = 3072;
constexpr int kPictureHeight = 1536;

// Gives back null once the error has been printed, and callers turn that into exit code 1.
romp::Ref<const romp::Reaction> loadReaction(const std::string& id) {
    romp::Log log;
    const romp::Files files({.resources = romp::findResourceFolder().value_or("")}, log);
    const romp::ReactionResult result =
        romp::ReactionLibrary([&files](const std::string& path) { return files.read(path); }).load(id);
    if (!result.reaction) std::cerr << result.error.text() << '\n';
    return result.reaction;
}

int printJson(const std::string& id) {
    const auto reaction = loadReaction(id);
    if (!reaction) return kExitFailure;
    std::cout << romp::reactionJson(*reaction) << std::endl;
    // `std::endl` has flushed by now, so the stream's state tells whether the text could be
    // written.
    return std::cout ? 0 : kExitFailure;
}

// The toolkit and the cast are built on the headless runtime, so they come after it and are
// destroyed before it. `draw` has to finish its sheet, ticks included, before it returns: the
// picture is saved straight afterwards, and the cast is gone when this function ends.
int savePicture(const std::string& path, const std::function<void(romp::Characters&)>& draw) {
    romp::Headless headless({.device = {.pixelWidth = kPictureWidth, .pixelHeight = kPictureHeight}});
    romp::Toolkit toolkit(headless.runtime());
    toolkit.sounds.setSoundOption(romp::SoundOption::Mute);
    romp::Characters cast(toolkit, {});
    draw(cast);
    return headless.runtime().display().savePicture(path) ? 0 : kExitFailure;
}

int saveReaction(const std::string& id, const std::string& path, std::optional<romp::CharacterType> type) {
    // Loaded before the game is set up, so an unknown id ends here and writes no picture.
    const auto reaction = loadReaction(id);
    if (!reaction) return kExitFailure;
    return savePicture(path, [&](romp::Characters& cast) { romp::drawReaction(cast, id, reaction, type); });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The count includes the option itself: `--picture ID FILE.png` makes 3, and a TYPE makes 4.
    // It is compared first, so `args[0]` is not read from an empty list.
    const auto is = [&args](const char* option, size_t count) { return args.size() == count && args[0] == option; };
    if (is("--json", 2)) return printJson(args[1]);
    if (is("--picture", 3)) return saveReaction(args[1], args[2], std::nullopt);
    if (is("--picture", 4)) {
        // An unknown TYPE matches none of the later tests either and ends at the usage text with
        // exit code 2, rather than being drawn on some other rig.
        if (const auto type = romp::characterTypeNamed(args[3])) return saveReaction(args[1], args[2], type);
    }
    if (is("--faces", 3) || is("--postures", 3)) {
        // Both functions have the same signature, so one pointer can stand for either.
        const auto draw = args[0] == "--faces" ? romp::drawFaces : romp::drawPostures;
        const auto type = romp::characterTypeNamed(args[1]);
        if (type) return savePicture(args[2], [&](romp::Characters& cast) { draw(cast, *type); });
    }
    std::cerr << kUsage;
    return kExitUsage;
}
