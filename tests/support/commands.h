#pragma once

#include <string>

namespace romp::test {

struct CommandResult {
    int exitCode = 0;
    std::string output;  ///< Its standard output.
};

/// Runs a shell command to its end.
CommandResult runCommand(const std::string& command);

}  // namespace romp::test
