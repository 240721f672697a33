#pragma once

#include <sys/types.h>

#include <string>

namespace romp::test {

/// An X server of the test's own (Xvfb). While it lives, DISPLAY names it.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    VirtualScreen(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// Stops the server, as a display server that stops: the programs on it lose their connection.
    void stop();

    /// Runs xdotool: moves the real pointer, presses keys, resizes windows.
    void act(const std::string& commands) const;
    /// What the screen shows at a pixel, as 0xRRGGBB.
    int colourAt(int x, int y) const;

private:
    pid_t server_ = 0;
    std::string display_;
};

}  // namespace romp::test
