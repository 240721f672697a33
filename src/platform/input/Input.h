#pragma once

#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/input/TouchEvent.h"

namespace romp {

class Clock;
class DisplayObject;
class Group;

struct KeyEvent {
    enum class Phase { Down, Up };

    /// Such as "back".
    std::string keyName;
    Phase phase = Phase::Down;
};

/// Turns what the back end reports into touch, tap and key events, once a tick. A touch goes to the object that has
/// its focus, or else to the objects under it from front to back, each followed by its ancestors, until a handler
/// answers true.
class Input {
public:
    /// A touch that ends within this many content units of its start is also a tap.
    static constexpr double kTapRadius = 40;

    Input(Group& stage, const Clock& clock) : stage_(stage), clock_(clock) {}

    /// For back ends. Moves of one finger are merged until the next tick; a beginning or an end is never lost.
    void post(TouchPhase phase, int id, Point position);
    void post(KeyEvent event);
    /// Ends every touch as cancelled, as when the game is put aside.
    void cancelAllTouches();
    /// Ends a touch at once and tells no one: the rest of it, its lift too, goes nowhere.
    void endTouch(int touchId) { fingers_.erase(touchId); }
    /// Whether the finger is down, and its touch not ended.
    bool isDown(int touchId) const { return fingers_.contains(touchId); }

    /// Without multitouch, a finger that comes down while another is down is ignored.
    void setMultitouch(bool enabled) { multitouch_ = enabled; }

    /// Sends the rest of a touch to one object alone. The focus is dropped at the touch's end and on removal.
    void setFocus(DisplayObject& object, int touchId);
    /// Releases every touch that the object holds.
    void releaseFocus(const DisplayObject& object);

    /// Touches that no object took.
    Signal<const TouchEvent&> unhandledTouch;
    Signal<const KeyEvent&> key;

    void update();

private:
    struct Report {
        TouchPhase phase;
        int id;
        Point position;
    };
    struct Finger {
        Point start;
        Point position;
        std::weak_ptr<DisplayObject> focus;
    };

    void deliver(const Report& report);
    void dispatchTouch(const TouchEvent& event, const Ref<DisplayObject>& focus);
    void dispatchTap(Point position);

    Group& stage_;
    const Clock& clock_;
    bool multitouch_ = false;
    std::vector<Report> reports_;
    std::vector<KeyEvent> keys_;
    std::map<int, Finger> fingers_;
};

}  // namespace romp
