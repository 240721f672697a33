/*
 * Drains SDL's queue and sorts each event by type into touches, keys, suspending, resizing or an
 * exit request. The mouse and the fingers draw their touch ids from one counter, so two touches
 * never share an id. Positions pass through `toContent` on their way to the input, whichever
 * device they come from.
 */
#include "platform/desktop/EventPump.h"

#include <SDL.h>

#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/desktop/Window.h"
#include "platform/display/Display.h"
#include "platform/input/Input.h"

namespace romp {
namespace {

/// Empty for a key that the game has no use for.
std::string nameOfKey(SDL_Keycode key) {
    // SDL's codes for the digits are their ASCII characters, so `SDLK_7` gives "7".
    if (key >= SDLK_0 && key <= SDLK_9) return {static_cast<char>(key)};
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return "back";
        case SDLK_BACKSPACE: return "deleteBack";
        case SDLK_RETURN: return "enter";
        default: return {};
    }
}

}  // namespace

void EventPump::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
    }
}

void EventPump::await(int timeoutMs) {
    // Given no event to fill, SDL leaves the one it finds in the queue, where the next `poll`
    // takes it.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return runtime_.native().requestExit();
        case SDL_WINDOWEVENT: return handleWindow(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN: return handleFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION: return handleFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP: return handleFinger(event, TouchPhase::Ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
    }
}

void EventPump::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The touches are forgotten before the runtime is suspended, so a move or release that
            // comes later finds no id and posts nothing.
            mouseTouchId_ = 0;
            fingers_.clear();
            return runtime_.suspend();
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime_.resume();
        case SDL_WINDOWEVENT_SIZE_CHANGED: return runtime_.resize.emit();
    }
}

void EventPump::handleMouse(const SDL_Event& event) {
    const auto post = [this](TouchPhase phase, double x, double y) {
        if (mouseTouchId_ != 0) runtime_.input().post(phase, mouseTouchId_, toContent({x, y}));
    };
    if (event.type == SDL_MOUSEMOTION) return post(TouchPhase::Moved, event.motion.x, event.motion.y);
    if (event.button.button != SDL_BUTTON_LEFT) return;

    // A second press means that the release went astray.
    const bool isPress = event.type == SDL_MOUSEBUTTONDOWN;
    // With touch 4 still held and `lastTouchId_` at 4, a press cancels 4 and begins 5. A release
    // ends 4 and sets the id to 0, which makes the last `post` do nothing.
    post(isPress ? TouchPhase::Cancelled : TouchPhase::Ended, event.button.x, event.button.y);
    mouseTouchId_ = isPress ? ++lastTouchId_ : 0;
    post(TouchPhase::Began, event.button.x, event.button.y);
}

// A device of unknown type counts as a touch screen, because SDL's value for it lies below the one
// for direct devices.
void EventPump::handleFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers move the mouse; they are not on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const std::pair key(finger.touchId, finger.fingerId);
    // A finger that begins twice keeps its first id; the number drawn for the second is skipped.
    if (phase == TouchPhase::Began) fingers_.try_emplace(key, ++lastTouchId_);
    const auto known = fingers_.find(key);
    if (known == fingers_.end()) return;
    const Size size = window_.pointerSize();
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 units wide is
    // 400.
    runtime_.input().post(phase, known->second, toContent({finger.x * size.width, finger.y * size.height}));
    if (phase == TouchPhase::Ended) fingers_.erase(known);
}

void EventPump::handleKey(const SDL_Event& event) {
    const std::string name = nameOfKey(event.key.keysym.sym);
    // Holding a key down posts a single Down, since the repeats are dropped.
    if (name.empty() || event.key.repeat) return;
    runtime_.input().post({name, event.type == SDL_KEYDOWN ? KeyEvent::Phase::Down : KeyEvent::Phase::Up});
}

Point EventPump::toContent(Point inWindow) const {
    const PixelSize pixels = window_.pixelSize();
    // The ratio of the widths serves both axes: with 2048 pixels to 1024 units, (100, 50) becomes
    // (200, 100).
    return runtime_.display().contentPoint(inWindow * (pixels.width / window_.pointerSize().width), pixels);
}

}  // namespace romp
