/*
 * Brings up SDL's video, a resizable window and its OpenGL ES 3 context, then gives the window
 * manager a moment to settle the size. The order matters: hints come before the video starts, and
 * context attributes before the window is made. Sizes are answered in two units, pixels for
 * drawing and pointer units for input, which differ on a high-density display.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/desktop/lostDisplay.h"

namespace romp {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr Uint64 kMaximisePatienceMs = 100;

void setHints() {
    // Left to choose, the library would fall back on a driver that draws nowhere.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise a touch would also arrive as mouse events, and `EventPump` would post it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

}  // namespace

std::unique_ptr<Window> Window::open(const char* title, std::string& error) {
    setHints();
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("there is no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) endOnLostDisplay();
    std::unique_ptr<Window> window(new Window);
    if (!window->create(title)) {
        // SDL's error is copied before the return, which destroys the half-made window and shuts
        // SDL down.
        error = std::string("the display has no OpenGL ES 3 (") + SDL_GetError() + ")";
        return nullptr;
    }
    window->awaitMaximising();
    return window;
}

// Either handle may be null after a failed `create`. `SDL_Quit` ends every subsystem, so other
// users of SDL must go first; `Desktop` declares its speakers after its window for that order.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::create(const char* title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, 8);
    }
    // This size stands if the display's usable bounds cannot be read.
    SDL_Rect area{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &area);
    window_ =
        SDL_CreateWindow(title, area.x, area.y, area.w, area.h,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) return false;
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    return true;
}

void Window::awaitMaximising() {
    // The window manager settles the size a moment after the window shows, and the visible area is measured only once.
    const PixelSize asked = pixelSize();
    // Leaves at the first change of size, or after `kMaximisePatienceMs` if none comes. Pumping
    // gathers events without taking them, so they are still there for `EventPump::poll`.
    for (const Uint64 end = SDL_GetTicks64() + kMaximisePatienceMs; pixelSize() == asked && SDL_GetTicks64() < end;) {
        SDL_Delay(5);
        SDL_PumpEvents();
    }
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Size Window::pointerSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::present() {
    SDL_GL_SwapWindow(window_);
}

// True means that the opener was started, not that it showed the page. The address is passed as an
// argument of its own with no shell line, so an `&` in it needs no quoting. A detached thread
// waits for the opener, so the game goes on and no zombie process is left.
bool Window::openUrl(const std::string& url) {
    std::string program = "xdg-open";
    // The argument list wants writable characters, hence the copies.
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t opener = 0;
    // `posix_spawnp` returns the error number itself, so anything but 0 is a failure.
    if (posix_spawnp(&opener, arguments[0], nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may live as long as the browser does.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    return true;
}

}  // namespace romp
