/*
 * Works out folders from the running program's link in /proc and from environment variables; it
 * creates none of them.
 */
#include "platform/files/locations.h"

#include <cstdlib>
#include <filesystem>

namespace romp {
namespace {

namespace fs = std::filesystem;

/// The XDG rules say to ignore a relative path.
std::optional<fs::path> folderInVariable(const char* variable) {
    // An unset or empty variable also gives nothing.
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

}  // namespace

std::string programFolder() {
    // With an error code, a failed read gives an empty path instead of throwing.
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<std::string> findResourceFolder() {
    const fs::path program = programFolder();
    for (const char* place : {"resources", "../build/resources", "../share/romp-ahoy"}) {
        // From /opt/game/bin, the last place becomes /opt/game/share/romp-ahoy. The first folder
        // that exists wins.
        const fs::path folder = (program / place).lexically_normal();
        std::error_code error;
        if (fs::is_directory(folder, error)) return folder;
    }
    return std::nullopt;
}

std::string userDataFolder() {
    if (const auto data = folderInVariable("XDG_DATA_HOME")) return *data / "romp-ahoy";
    if (const auto home = folderInVariable("HOME")) return *home / ".local/share/romp-ahoy";
    return {};
}

}  // namespace romp
