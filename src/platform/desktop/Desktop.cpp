#include "platform/desktop/Desktop.h"

#include <sys/utsname.h>

#include <csignal>
#include <random>
#include <thread>

#include "platform/Backend.h"
#include "platform/desktop/Window.h"
#include "platform/display/Display.h"

namespace romp {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSuspendedNapMs = 500;

// A desktop session that ends sends its programs a hang-up, often hard on the heels of SIGTERM. SDL makes a close of
// SIGTERM and SIGINT; this makes one of a hang-up too, so that the last save is written before the game goes. A signal
// is the process's, so its mark is too.
volatile std::sig_atomic_t hungUp = 0;

void onHangUp(int) {
    hungUp = 1;
}

Device thisDevice(PixelSize window) {
    // The game lies in landscape: in an upright window it shows the content area between two bars.
    if (window.height > window.width) window.height = static_cast<int>(window.width * kContentHeight / kContentWidth);
    utsname system{};
    uname(&system);
    return {.osVersion = system.release,
            .pixelWidth = window.width,
            .pixelHeight = window.height,
            .locale = Locale::fromEnvironment()};
}

}  // namespace

std::unique_ptr<Desktop> Desktop::open(const char* title, const std::optional<std::string>& resources) {
    std::string error = "there is no resource folder in " + programFolder() + " (./play builds it)";
    const std::string dataFolder = userDataFolder();
    auto data = std::make_unique<FolderLock>(dataFolder);
    if (data->isHeldElsewhere()) {
        error = "it is running already, on the saved game in " + dataFolder;
    } else if (resources) {
        if (auto window = Window::open(title, error)) {
            return std::unique_ptr<Desktop>(new Desktop(std::move(data), std::move(window), *resources));
        }
    }
    Log().report(std::string(title) + " cannot start: " + error);
    return nullptr;
}

Desktop::Desktop(std::unique_ptr<FolderLock> data, std::unique_ptr<Window> window, const std::string& resources)
    : data_(std::move(data)),
      window_(std::move(window)),
      runtime_({.device = thisDevice(window_->pixelSize()),
                .folders = {resources, userDataFolder(), temporary_.path()},
                .seed = std::random_device()(),
                .audioOutput = speakers_.output(),
                .nativeHost = window_.get()}),
      events_(runtime_, *window_) {
    // Unless it was started to ignore it, as under nohup; SDL leaves SIGTERM and SIGINT so too.
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) != 0 || hangUp.sa_handler != SIG_DFL) return;
    hangUp.sa_handler = onHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = 0;
    sigaction(SIGHUP, &hangUp, nullptr);
}

Desktop::~Desktop() {
    struct sigaction hangUp {};
    if (sigaction(SIGHUP, nullptr, &hangUp) == 0 && hangUp.sa_handler == onHangUp) std::signal(SIGHUP, SIG_DFL);
}

void Desktop::run() {
    runtime_.system.emit(SystemEvent::Start);
    while (!runtime_.native().exitRequested()) {
        step();
    }
    runtime_.end();
}

void Desktop::step() {
    if (runtime_.isSuspended()) {
        events_.await(kSuspendedNapMs);
    } else {
        std::this_thread::sleep_for(Milliseconds(pacer_.dueMs() - wallMs()));
    }
    events_.poll();
    if (hungUp) runtime_.native().requestExit();
    speakers_.setPaused(runtime_.isSuspended());
    if (runtime_.isSuspended()) return;

    for (int due = pacer_.takeDueTicks(wallMs()); due > 0 && !runtime_.native().exitRequested(); --due) {
        runtime_.tick();
    }
    if (runtime_.native().exitRequested()) return;
    speakers_.commit();
    const PixelSize size = window_->pixelSize();
    runtime_.display().drawToWindow(size.width, size.height);
    window_->present();
}

double Desktop::wallMs() const {
    return Milliseconds(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace romp
