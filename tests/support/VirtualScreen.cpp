/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points the
 * environment at it. Input and pixel checks then go through command line tools.
 */
#include "support/VirtualScreen.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "support/commands.h"

namespace romp::test {

VirtualScreen::VirtualScreen(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const std::string writingEnd = std::to_string(ends[1]);
    const std::string mode = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = fork();
    if (server_ == 0) {
        // Ends the server even when the test dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", mode.c_str(), "-nolisten", "tcp",
               "-noreset", nullptr);
        // Reached only if the program could not be started.
        _exit(EXIT_FAILURE);
    }
    // With this copy open, the read below would never see the end of the pipe if the server
    // failed.
    close(ends[1]);

    // The server picks a free display and writes its number once it is ready.
    display_ = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
        display_ += digit;
    }
    close(ends[0]);
    if (display_ == ":") throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualScreen::~VirtualScreen() {
    unsetenv("DISPLAY");
    stop();
}

void VirtualScreen::stop() {
    // The destructor calls this again after a test has. A second `kill` with 0 would signal the
    // test's own process group.
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(std::exchange(server_, 0), nullptr, 0);
}

void VirtualScreen::act(const std::string& commands) const {
    if (runCommand("xdotool " + commands).exitCode != 0) throw std::runtime_error("xdotool failed: " + commands);
}

int VirtualScreen::colourAt(int x, int y) const {
    const std::string source = display_ + "+" + std::to_string(x) + "," + std::to_string(y);
    const CommandResult grab = runCommand("ffmpeg -nostdin -v error -f x11grab -draw_mouse 0 -video_size 2x2 -i " +
                                          source + " -frames 1 -pix_fmt rgb24 -f rawvideo -");
    // `at` throws when the grab gave no pixels.
    const auto byte = [&](size_t index) { return static_cast<unsigned char>(grab.output.at(index)); };
    // The bytes 255, 128, 0 give 0xFF8000.
    return byte(0) << 16 | byte(1) << 8 | byte(2);
}

}  // namespace romp::test
