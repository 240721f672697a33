#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/Runtime.h"
#include "platform/desktop/EventPump.h"
#include "platform/desktop/Pacer.h"
#include "platform/desktop/Speakers.h"
#include "platform/files/FolderLock.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/files/locations.h"

namespace romp {

class Window;

/// A runtime in a real window, with speakers, on the wall clock.
class Desktop {
public:
    /// Without resources or a display, or while another copy plays on the user's data folder, it says so in one line on
    /// standard error and gives null. It holds that folder for as long as it lives.
    static std::unique_ptr<Desktop> open(const char* title,
                                         const std::optional<std::string>& resources = findResourceFolder());
    ~Desktop();

    Runtime& runtime() { return runtime_; }

    /// Sends the start event, runs until the window is closed, the game asks to exit or SIGTERM, SIGINT or SIGHUP
    /// comes (each taken as a close), and ends the runtime, which sends the exit event and waits for the last save.
    void run();
    /// One turn of that loop: sleeps until a tick is due, takes the input, ticks and draws.
    void step();

private:
    Desktop(std::unique_ptr<FolderLock> data, std::unique_ptr<Window> window, const std::string& resources);

    double wallMs() const;

    std::unique_ptr<FolderLock> data_;
    std::unique_ptr<Window> window_;
    Speakers speakers_;
    TemporaryFolder temporary_;
    Runtime runtime_;
    EventPump events_;
    Pacer pacer_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace romp
