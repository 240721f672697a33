/*
 * Reports from the back end wait in queues until update passes them to deliver, which keeps one
 * Finger for each touch under way. From there a touch goes to its focus or through the hit list,
 * and a short one is followed by a tap. Handlers may change fingers, queues and objects while this
 * runs, so the code works on copies and looks fingers up again by id.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "platform/display/Group.h"
#include "platform/time/Clock.h"

namespace romp {
namespace {

using Objects = std::vector<Ref<DisplayObject>>;

/// Appends what lies under a point of the object's parent, front to back, each group right after its first child that
/// is hit. `path` holds the groups above the object that are not listed yet.
void collectHits(const Ref<DisplayObject>& object, Point point, Objects& path, Objects& hits) {
    // An invisible object can still be hit when isHitTestable is set.
    if (!object->isHitTestable && (!object->isVisible || object->alpha <= 0)) return;
    const Transform transform = object->localTransform();
    if (!transform.isInvertible()) return;
    const Point local = transform.inverse().apply(point);

    const Group* group = object->asGroup();
    if (group && group->isHitThroughChildren()) {
        // A group that does not admit the point hides all its children from it.
        if (!object->admits(local)) return;
        path.push_back(object);
        for (const auto& child : std::views::reverse(group->children()))
            collectHits(child, local, path, hits);
        // A hit below has already listed this group and emptied the path; otherwise the group is
        // still the last entry. With children a and b both hit and b in front, the list is b,
        // group, a.
        if (!path.empty()) path.pop_back();
    } else if (object->covers(local) && object->admits(local)) {
        hits.push_back(object);
        hits.insert(hits.end(), path.rbegin(), path.rend());
        path.clear();
    }
}

Objects objectsAt(Group& stage, Point point) {
    Objects path;
    Objects hits;
    collectHits(stage.shared_from_this(), point, path, hits);
    return hits;
}

/// Calls a copy, since a handler may replace itself.
template <class Event>
bool takes(bool isListening, std::function<bool(const Event&)> handler, const Event& event) {
    return isListening && handler && handler(event);
}

}  // namespace

void Input::post(TouchPhase phase, int id, Point position) {
    // Only the finger's latest report may absorb a move, so a move never slips past a beginning or
    // an end.
    const auto last = std::ranges::find(reports_.rbegin(), reports_.rend(), id, &Report::id);
    if (phase == TouchPhase::Moved && last != reports_.rend() && last->phase == TouchPhase::Moved) {
        last->position = position;
    } else {
        reports_.push_back({phase, id, position});
    }
}

void Input::post(KeyEvent event) {
    keys_.push_back(std::move(event));
}

void Input::cancelAllTouches() {
    // Queued reports go first, or a beginning among them would start a touch after the cancelling.
    update();
    // Starts from the front each time, because deliver erases the finger and handlers may erase
    // others.
    while (!fingers_.empty()) {
        deliver({TouchPhase::Cancelled, fingers_.begin()->first, fingers_.begin()->second.position});
    }
}

void Input::setFocus(DisplayObject& object, int touchId) {
    if (const auto finger = fingers_.find(touchId); finger != fingers_.end()) {
        finger->second.focus = object.weak_from_this();
    }
}

void Input::releaseFocus(const DisplayObject& object) {
    for (auto& [id, finger] : fingers_) {
        if (finger.focus.lock().get() == &object) finger.focus.reset();
    }
}

void Input::update() {
    // The queue is emptied before the loop, so whatever a handler posts waits for the next update.
    for (const Report& report : std::exchange(reports_, {}))
        deliver(report);
    for (const KeyEvent& event : std::exchange(keys_, {}))
        key.emit(event);
}

void Input::deliver(const Report& report) {
    const auto [phase, id, position] = report;
    if (phase == TouchPhase::Began) {
        // A finger whose end the system lost must not keep what it held.
        if (fingers_.contains(id)) deliver({TouchPhase::Cancelled, id, fingers_[id].position});
        // The ignored finger gets no entry, so its moves and its end are dropped below as well.
        if (!multitouch_ && !fingers_.empty()) return;
        fingers_[id] = {.start = position, .position = position};
    }
    const auto found = fingers_.find(id);
    if (found == fingers_.end()) return;
    Finger& finger = found->second;
    if (phase == TouchPhase::Moved && position == finger.position) return;
    finger.position = position;

    // Copied, since a handler may call endTouch and leave the reference to the finger dangling.
    const Point start = finger.start;
    const TouchEvent event{phase, id, position.x, position.y, start.x, start.y, clock_.nowMs()};
    dispatchTouch(event, finger.focus.lock());
    if (event.isOver()) fingers_.erase(id);
    // The finger is already gone when the tap is sent, even if a handler took the touch. Ending 24
    // across and 32 down from the start is exactly 40 and still counts.
    if (phase == TouchPhase::Ended && distance(start, position) <= kTapRadius) dispatchTap(position);
}

void Input::dispatchTouch(const TouchEvent& event, const Ref<DisplayObject>& focus) {
    for (const auto& object : isLive(focus) ? Objects{focus} : objectsAt(stage_, event.position())) {
        // The list was made before any handler ran, so an earlier handler may have removed this
        // object.
        if (!object->isRemoved() && takes(object->hasTL, object->touch, event)) return;
    }
    unhandledTouch.emit(event);
}

void Input::dispatchTap(Point position) {
    const TapEvent event{position.x, position.y};
    for (const auto& object : objectsAt(stage_, position)) {
        if (!object->isRemoved() && takes(object->hasTapL, object->tap, event)) return;
    }
}

}  // namespace romp
