#include "platform/desktop/lostDisplay.h"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/core/Log.h"

// Last: its names, such as Window and None, are macros and types of the global namespace.
#include <X11/Xlib.h>

namespace romp {
namespace {

/// Xlib calls it on the thread whose call found the connection gone, and would end the process itself if it returned.
int onLostDisplay(Display* display) {
    // Xlib's handler is the process's, and so is the mark of the one thread that has begun to end it.
    static std::atomic<std::thread::id> ending;
    std::thread::id none;
    if (!ending.compare_exchange_strong(none, std::this_thread::get_id())) {
        // Lost once more while the process ends: on the thread that ends it, by a library that is unloaded after the
        // exit handlers have finished the saves; on any other, which is to go with the process.
        if (none == std::this_thread::get_id()) _exit(EXIT_FAILURE);
        for (;;)
            pause();
    }
    const char* name = SDL_GetHint(SDL_HINT_APP_NAME);
    Log().report(std::string(name ? name : "The game") + " ends: the connection to its display " +
                 XDisplayString(display) + " was lost");
    std::exit(EXIT_FAILURE);
}

}  // namespace

void endOnLostDisplay() {
    XSetIOErrorHandler(onLostDisplay);
}

}  // namespace romp
