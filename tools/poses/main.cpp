// Shows reactions to whoever edits them. It reads the files in the source tree, so an edit needs no asset build.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "characters/reactions/ReactionLibrary.h"
#include "characters/reactions/reactionJson.h"

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr const char* kUsage = "usage: poses --json ID    print every keyed frame of a reaction\n";

std::optional<std::string> readAssetSource(const std::string& path) {
    std::ifstream file(ROMP_SOURCE_DIR "/assets/" + path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int printJson(const std::string& id) {
    romp::ReactionLibrary library(readAssetSource);
    const romp::ReactionResult& result = library.load(id);
    if (!result.reaction) {
        std::cerr << result.error.text() << '\n';
        return kExitFailure;
    }
    std::cout << romp::reactionJson(*result.reaction) << std::endl;
    return std::cout ? 0 : kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--json") return printJson(args[1]);
    std::cerr << kUsage;
    return kExitUsage;
}
