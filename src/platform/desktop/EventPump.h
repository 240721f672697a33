#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "platform/display/Geometry.h"
#include "platform/input/TouchEvent.h"

union SDL_Event;

namespace romp {

class Runtime;
class Window;

/// Passes the window's events on to the runtime: fingers and the mouse as touches, keys, minimising and closing.
class EventPump {
public:
    EventPump(Runtime& runtime, const Window& window) : runtime_(runtime), window_(window) {}

    /// Handles the events that have come.
    void poll();
    /// Sleeps until there is one, but no longer than that.
    void await(int timeoutMs);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event, TouchPhase phase);
    void handleKey(const SDL_Event& event);
    /// From the window's pointer units, through the bars that a resize leaves round the visible area.
    Point toContent(Point inWindow) const;

    Runtime& runtime_;
    const Window& window_;
    /// Touch ids by touch screen and finger.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
    int lastTouchId_ = 0;
    int mouseTouchId_ = 0;  ///< 0 while the button is up.
};

}  // namespace romp
