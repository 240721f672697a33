#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"
#include "platform/time/Timer.h"

namespace romp {

class Emitter;
class Group;

enum class HelpType { Tap, Swipe, SwipeSling, SwipeXReturn, SwipeYReturn };
enum class HelpDirection { Right, Left, Down, Up };

/// What `onLoop` may say about the next show.
struct HelpLoopAnswer {
    bool stop = false;
    std::optional<double> x;
    std::optional<double> y;
};

struct HelpParams {
    static constexpr int kForever = -1;

    /// The point touched, in the coordinates of `group`.
    double x = 0;
    double y = 0;
    HelpType type = HelpType::Tap;
    /// The direction of a swipe that has no end given.
    HelpDirection subType = HelpDirection::Right;
    std::optional<double> finX;
    std::optional<double> finY;
    double dist = 400;
    double distX = 400;
    double distY = 400;
    /// Content units per 100 ms.
    double spd = 100;
    /// After the gesture: 400 ms for a tap and 200 ms for the others when absent.
    std::optional<double> stayDur;
    double intermStayDur = 50;
    double firstDelay = 5000;
    bool firstDelayAsNormal = false;
    double delay = 10000;
    int loops = kForever;
    /// The hand stays in its present group when this is null.
    Group* group = nullptr;
    /// Asked at each show; false keeps the hand transparent for that show.
    std::function<bool()> showOnCondition;
    std::function<HelpLoopAnswer()> onLoop;
    Callback onLoopsEnded;
};

struct StopHelpParams {
    /// Stops at once and takes the hand back into the scene's own group.
    bool reset = false;
    /// Stops only a hint of this type.
    std::optional<HelpType> stopType;
};

class HelpHand;

/// A hint that was started. Stopping, overwriting or destroying the handle fades the hand out if the hint still runs,
/// and lets go of the hint's callbacks, so that none outlives whoever started it. It may outlive the hand.
class [[nodiscard]] Hint {
public:
    Hint() = default;
    Hint(Hint&& other) noexcept : hand_(std::move(other.hand_)), id_(std::exchange(other.id_, 0)) {}
    Hint& operator=(Hint&& other) noexcept;
    ~Hint() { stop(); }

    void stop();

private:
    friend class HelpHand;
    Hint(std::weak_ptr<HelpHand*> hand, std::uint64_t id) : hand_(std::move(hand)), id_(id) {}

    std::weak_ptr<HelpHand*> hand_;
    std::uint64_t id_ = 0;
};

/// The pointing hand that shows the player what to do, one hint at a time. The game scene owns it. It is lent to groups
/// of the level and survives their removal.
class HelpHand {
public:
    /// While not `enabled`, starting and stopping do nothing.
    HelpHand(Group& home, bool enabled);
    ~HelpHand();

    /// Replaces the running hint. Keep the answer for as long as the hint may run.
    Hint startHelp(HelpParams params = {});
    /// Also lets go of the hint's callbacks when it stops the hint.
    void stopHelp(StopHelpParams params = {});
    /// In the group that holds the hand.
    Point getHelpHandPosition() const;

private:
    friend class Hint;

    /// One move of a gesture and the pause after it.
    struct Leg {
        Point to;
        double pauseMs;
    };

    void build();
    void show();
    std::vector<Leg> legs() const;
    void moveAlong(std::vector<Leg> legs);
    void endShow();
    void fadeOut();
    void hideEmitters();
    void wait(double delayMs, Callback next);
    /// The running hint's callbacks go; it keeps its type for a later `stopHelp`.
    void dropCallbacks();

    Group& home_;
    bool enabled_;
    Ref<Group> hand_;
    Ref<Emitter> tapEmitter_;
    Ref<Emitter> swipeEmitter_;
    HelpParams hint_;
    Ref<Group> hintGroup_;
    Timer timer_;
    std::uint64_t lastHint_ = 0;
    std::uint64_t runningHint_ = 0;  ///< 0 once the hint has stopped or run its loops
    std::shared_ptr<HelpHand*> self_ = std::make_shared<HelpHand*>(this);
};

}  // namespace romp
