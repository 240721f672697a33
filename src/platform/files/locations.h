#pragma once

#include <optional>
#include <string>

namespace romp {

/// The folder that holds the running program.
std::string programFolder();

/// The resource folder beside the program, in the build folder next to the program's, or where installing puts it.
std::optional<std::string> findResourceFolder();

/// The game's folder in the user's XDG data folder; empty when the user has no home.
std::string userDataFolder();

}  // namespace romp
