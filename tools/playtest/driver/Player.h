#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"

namespace romp {

class Runtime;

/// An object as the player sees it: its centre and size in content units, and its alpha with its ancestors'.
struct Sighting {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double alpha = 1;

    Point centre() const { return {x, y}; }
};

/// Thrown when something that the player waits for does not come.
struct PlayerStuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays a headless runtime as a person would: by looking, touching and waiting. Coordinates are content units.
class Player {
public:
    static constexpr double kPatienceMs = 30'000;

    explicit Player(Runtime& runtime) : runtime_(runtime) {}

    // Time. It stands still once the game has asked to exit.

    void tick();
    /// Rounds up to whole ticks.
    void wait(double ms);
    /// Answers whether the condition came true in time.
    bool waitUntil(const std::function<bool()>& condition, double timeoutMs = kPatienceMs);
    /// Waits until an object of that name shows on the screen. This and the next throw `PlayerStuck`.
    Sighting waitFor(std::string_view name, double timeoutMs = kPatienceMs);
    /// Waits until that scene is the current one and has come in.
    void waitForScene(std::string_view name, double timeoutMs = kPatienceMs);
    double nowMs() const;
    bool hasExited() const;

    // Touch. The first four take one tick each.

    void down(Point where, int finger = 1);
    void move(Point where, int finger = 1);
    void up(Point where, int finger = 1);
    void pressBack();
    void tap(Point where);
    /// Waits for the object and taps its centre.
    void tapOn(std::string_view name) { tap(waitFor(name).centre()); }
    /// Moves a finger that is down along a straight line, one step a tick.
    void slide(Point from, Point to, double ms, int finger = 1);
    /// Down, slide and up.
    void drag(Point from, Point to, double ms = 300, int finger = 1);
    /// Puts the game aside and takes it up again, as minimising the window does.
    void suspendAndResume();
    /// Puts the game aside and closes it there, as closing a minimised window or a phone short of memory does. Time
    /// stands still from then on.
    void closeWhileAside();

    // Looking.

    /// Every visible object, back to front, whose `myName`, frame name, or picture's path or file name is `name`. One
    /// that lies beyond the screen's edges counts too.
    std::vector<Sighting> find(std::string_view name) const;
    /// The frontmost of those whose centre is on the screen.
    std::optional<Sighting> findOnScreen(std::string_view name) const;
    Bounds screen() const;
    std::string scene() const;
    /// The file names, without folders, of the sounds now playing.
    std::vector<std::string> sounds() const;
    bool hears(std::string_view fileName) const;
    /// Every ERROR or WARNING line so far.
    const std::vector<std::string>& errors() const;
    /// Draws the screen into a PNG file; answers whether it was written.
    bool shot(const std::string& path);

    /// Before and after every tick, for whoever takes pictures or times.
    Signal<> ticking;
    Signal<> ticked;

private:
    Runtime& runtime_;
};

}  // namespace romp
