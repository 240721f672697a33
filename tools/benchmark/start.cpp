/*
 * Times a launch by running this executable again in a child process, from just before the fork
 * until the child's first output byte arrives through a pipe.
 */
#include "benchmark/start.h"

#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "benchmark/measure.h"
#include "platform/display/Display.h"
#include "playtest/Game.h"

namespace romp::benchmark {

Json start() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    const Stopwatch watch;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        execl("/proc/self/exe", "benchmark", kFirstFrameArgument.data(), nullptr);
        _exit(EXIT_FAILURE);
    }
    // While this end stayed open, a child that died silently would leave the read below waiting
    // forever.
    close(ends[1]);
    char sign = 0;
    const bool isDrawn = read(ends[0], &sign, 1) == 1;
    const double firstFrameMs = watch.milliseconds();
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!isDrawn) throw std::runtime_error("the game did not start");
    return Json::Object{{"firstFrameMs", firstFrameMs}};
}

void drawFirstFrame() {
    Game game;
    game.player().tick();
    game.runtime().display().drawOffscreen();
    std::puts("drawn");
    // Standard output into a pipe is block-buffered; unflushed, the byte would wait for the
    // process to exit.
    std::fflush(stdout);
}

}  // namespace romp::benchmark
