/*
 * Drives the runtime one tick at a time and looks at its stage between ticks. Touches and key
 * presses are posted to the input first and then given a tick, so the game has met one gesture
 * step before the next is posted. Waiting counts ticks of game time, so the timeouts do not depend
 * on the machine's speed. Searches walk the display tree afresh on each call, so a sighting
 * describes only the moment it was taken.
 */
#include "playtest/driver/Player.h"

#include "platform/Native.h"
#include "platform/Runtime.h"
#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"

namespace romp {
namespace {

long ticksIn(double ms) {
    constexpr double kRoundingSlack = 1e-6;
    // The slack keeps a rounding error from costing a tick: a quotient of 3.0000000001 gives 3
    // ticks, while 3.2 gives 4. Zero or less gives no ticks.
    return static_cast<long>(std::ceil(ms / kTickMs - kRoundingSlack));
}

std::string_view fileNameOf(std::string_view path) {
    // Without a slash, rfind returns npos, which wraps to 0 when 1 is added, so the whole path is
    // returned.
    return path.substr(path.rfind('/') + 1);
}

bool isCalled(const DisplayObject& object, std::string_view name) {
    const std::string_view picture = object.pictureName();
    // An empty name matches nothing; otherwise it would match objects that have no name or
    // picture.
    return !name.empty() && (object.myName == name || picture == name || fileNameOf(picture) == name);
}

void collect(DisplayObject& object, std::string_view name, double parentAlpha, std::vector<Sighting>& found) {
    const double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
    // A hidden group hides its whole subtree, so the walk stops here. Alphas multiply on the way
    // down: 0.5 inside 0.5 is seen as 0.25.
    if (!object.isVisible || alpha <= 0) return;
    if (isCalled(object, name)) {
        const Bounds box = object.contentBounds();
        found.push_back({box.centre().x, box.centre().y, box.width(), box.height(), alpha});
    }
    // A group that matches is still searched, so it and a child of the same name give two
    // sightings. Parents come before their children, which findOnScreen relies on.
    if (const Group* group = object.asGroup()) {
        for (const auto& child : group->children()) {
            collect(*child, name, alpha, found);
        }
    }
}

}  // namespace

void Player::tick() {
    // Loops that wait still count down after the exit, so they end instead of hanging.
    if (hasExited()) return;
    ticking.emit();
    runtime_.tick();
    ticked.emit();
}

void Player::wait(double ms) {
    for (long left = ticksIn(ms); left > 0; --left) {
        tick();
    }
}

bool Player::waitUntil(const std::function<bool()>& condition, double timeoutMs) {
    // The condition is checked before the first tick and again after the last, so a timeout of 0
    // still gets one look.
    for (long left = ticksIn(timeoutMs); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

Sighting Player::waitFor(std::string_view name, double timeoutMs) {
    if (!waitUntil([&] { return findOnScreen(name).has_value(); }, timeoutMs)) {
        throw PlayerStuck("\"" + std::string(name) + "\" did not appear in the scene " + scene());
    }
    // No tick has run since the condition held, so the object is still there to be found.
    return *findOnScreen(name);
}

void Player::waitForScene(std::string_view name, double timeoutMs) {
    // The name alone is not enough, since a scene can be current while the change to it is still
    // going on.
    if (!waitUntil([&] { return scene() == name && !runtime_.scenes().isChanging(); }, timeoutMs)) {
        throw PlayerStuck("the scene " + std::string(name) + " did not come; the scene is " + scene());
    }
}

double Player::nowMs() const {
    return runtime_.nowMs();
}

bool Player::hasExited() const {
    return runtime_.native().exitRequested();
}

void Player::down(Point where, int finger) {
    runtime_.input().post(TouchPhase::Began, finger, where);
    tick();
}

void Player::move(Point where, int finger) {
    runtime_.input().post(TouchPhase::Moved, finger, where);
    tick();
}

void Player::up(Point where, int finger) {
    runtime_.input().post(TouchPhase::Ended, finger, where);
    tick();
}

void Player::pressBack() {
    runtime_.input().post({"back", KeyEvent::Phase::Down});
    runtime_.input().post({"back", KeyEvent::Phase::Up});
    tick();
}

void Player::tap(Point where) {
    down(where);
    up(where);
}

void Player::slide(Point from, Point to, double ms, int finger) {
    // At least one step is made, even for 0 ms. Four steps give shares of 0.25, 0.5, 0.75 and 1,
    // so the last move lands on the end point.
    const long steps = std::max(1L, ticksIn(ms));
    for (long step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / static_cast<double>(steps);
        move({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)}, finger);
    }
}

void Player::drag(Point from, Point to, double ms, int finger) {
    down(from, finger);
    slide(from, to, ms, finger);
    up(to, finger);
}

void Player::suspendAndResume() {
    runtime_.suspend();
    runtime_.resume();
    tick();
}

void Player::closeWhileAside() {
    runtime_.suspend();
    runtime_.native().requestExit();
}

std::vector<Sighting> Player::find(std::string_view name) const {
    std::vector<Sighting> found;
    collect(runtime_.stage(), name, 1, found);
    return found;
}

std::optional<Sighting> Player::findOnScreen(std::string_view name) const {
    std::optional<Sighting> frontmost;
    for (const Sighting& sighting : find(name)) {
        // Later sightings lie further in front, so the last match wins.
        if (screen().contains(sighting.centre())) frontmost = sighting;
    }
    return frontmost;
}

Bounds Player::screen() const {
    return runtime_.display().visibleArea();
}

std::string Player::scene() const {
    return runtime_.scenes().currentName();
}

std::vector<std::string> Player::sounds() const {
    std::vector<std::string> names;
    for (const std::string& path : runtime_.audio().playingPaths()) {
        names.emplace_back(fileNameOf(path));
    }
    return names;
}

bool Player::hears(std::string_view fileName) const {
    return std::ranges::count(sounds(), fileName) > 0;
}

const std::vector<std::string>& Player::errors() const {
    return runtime_.log().problems();
}

bool Player::shot(const std::string& path) {
    return runtime_.display().savePicture(path);
}

}  // namespace romp
