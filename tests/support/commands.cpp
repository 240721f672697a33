/*
 * Runs a command through the shell and gathers its standard output until the pipe closes.
 */
#include "support/commands.h"

#include <sys/wait.h>

#include <cstdio>

namespace romp::test {

CommandResult runCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {.exitCode = -1};
    std::string output;
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, count);
    }
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace romp::test
