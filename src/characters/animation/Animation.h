#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace romp {

class Posture;
class Reaction;

/// A completion or a frame event. It takes any function of the posture, or of nothing.
class PostureCallback {
public:
    PostureCallback() = default;
    PostureCallback(Callback callback);
    template <std::invocable<Posture&> Function>
    PostureCallback(Function function) : function_(std::move(function)) {}
    template <std::invocable<> Function>
    PostureCallback(Function function) : PostureCallback(Callback(std::move(function))) {}

    /// Does nothing when empty. The callback may replace itself meanwhile.
    void operator()(Posture& posture) const { call(function_, posture); }
    explicit operator bool() const { return static_cast<bool>(function_); }

private:
    std::function<void(Posture&)> function_;
};

/// Both callbacks as one, `more` after `existing` unless `first`. Either may be empty.
PostureCallback getUpdatedFunction(PostureCallback existing, PostureCallback more, bool first = false);

/// The frames on which an event fires, on every pass: `7`, `{3, 9, 12}`, `Frames::range(5, 13)` and so on.
struct Frames {
    Frames() = default;
    Frames(int frame) : listed{frame} {}
    Frames(std::initializer_list<int> frames) : listed(frames) {}
    /// Both ends included, in either order.
    static Frames range(int from, int to);
    /// The multiples of `step`, and the last frame.
    static Frames every(int step);
    /// Every frame, after the events that name it.
    static Frames all();

    std::vector<int> listed;
    std::optional<int> step;
    bool isAll = false;
};

/// A reaction being played on a posture: its `curAnim`. The player makes and advances it. It may be replaced from
/// inside its own events, so hold it by `Ref` while calling out, and let its events refer to it by plain pointer.
class Animation {
public:
    enum class State {
        StartTrans,    ///< accepted; the parts have yet to set out for the first frame
        WaitForTrans,  ///< they are on their way
        EndTrans,      ///< they have arrived
        Run,
    };

    std::string id;
    std::string globId;  ///< the family of the action, the same for every type: "walk", "jump"
    Ref<const Reaction> reaction;
    State state = State::StartTrans;

    int frame = 0;
    int startFr = 1;  ///< of the pass in progress
    int endFr = 1;
    std::optional<int> startFrAfterFirstLoop;
    int playedTimes = 1;  ///< passes begun
    int loops = 1;        ///< passes in all; below 1 endless
    std::function<bool(Posture&)> loopUnderCondition;
    PostureCallback onComplete;
    PostureCallback onCompleteLoop;

    bool soft = false;  ///< any request may replace it
    bool stopsAll = false;
    bool isIdle = false;
    bool skipSounds = false;
    bool flexEyes = false;
    bool skipTransition = false;
    double transDur = 0;
    bool useXPos = false;
    double charOffX = 0;
    double charOffY = 0;

    // Notes that end with the animation; the player does not read them.
    std::optional<double> toPoint;  ///< the x at which a walk or run stops
    bool stopOnSwipeEnd = false;    ///< a swipe started it, and lifting the finger stops it

    /// Events of one frame run in the order of their adding, once the entry transition is over.
    void addCustomEvent(const Frames& frames, const PostureCallback& action);
    /// The custom events of the present frame.
    std::vector<PostureCallback> dueEvents() const;

    /// Makes the pass in progress the last.
    void stopAtNextLoop() { loops = playedTimes; }

private:
    std::multimap<int, PostureCallback> customEvents_;
    std::vector<PostureCallback> everyFrameEvents_;
};

/// What an animation's family makes a character do, as levels ask it; a family that no level asks after is `Other`.
/// The data files name the families ("run", "stopRun", "jump" ...); this is their typed reading.
enum class Move { None, Walk, StopWalk, Run, StopRun, Jump, Trip, Other };

/// The move of `anim` by its family, or by its id when it has none; `None` without an animation.
Move moveOf(const Animation* anim);
inline Move moveOf(const Ref<Animation>& anim) {
    return moveOf(anim.get());
}

inline constexpr int kLoopForever = -1;
/// How long the parts take to reach the first frame unless the request says otherwise.
inline constexpr double kTransitionMs = 150;

/// A request for a reaction. Where an optional is left out, the reaction's own property holds.
struct AnimParams {
    std::string id;
    std::string id2{};  ///< tried when the posture's type may not play `id`
    int startFr = 1;
    std::optional<int> endFr{};
    int loops = 1;                              ///< below 1 endless
    bool defaultStartFrAfterFirstLoop = false;  ///< later passes start at frame 1
    std::optional<int> startFrAfterFirstLoop{};
    std::optional<bool> stopsAll{};  ///< replaces even an animation that is not soft
    std::optional<bool> skipTransition{};
    double transDur = kTransitionMs;
    std::optional<bool> soft{};
    std::optional<bool> useXPos{};
    std::optional<bool> flexEyes{};
    std::optional<bool> skipRandomAnim{};  ///< stored on the posture
    bool keepHands = false;
    bool skipSounds = false;
    bool skipOnCompleteDef = false;  ///< leaves out what the reaction itself does after each pass
    bool isIdle = false;
    double charOffY = 0;
    bool inPos = false;  ///< in place of `charOffY`: the figure keeps its present height at the start frame
    std::function<bool(Posture&)> loopUnderCondition{};
    PostureCallback onCompleteLoop{};  ///< after every pass, the last included
    PostureCallback onComplete{};      ///< after the last pass; lost when the animation is replaced or refused
};

/// The answer to a request. Test it before hooking steps on: `if (const auto anim = posture.initAnim(...))`.
struct AnimAnswer {
    /// What runs on the posture after the request, if anything.
    Ref<Animation> curAnim{};
    /// Whether that is what this request asked for; false when it was refused, ignored or given a stand-in.
    bool isNew = false;

    explicit operator bool() const { return isNew; }
    Animation* operator->() const { return curAnim.get(); }
};

struct IdleParams {
    std::optional<bool> stopsAll{};
    std::optional<bool> skipTransition{};
    PostureCallback onComplete{};
};

struct StopAnimParams {
    bool doRandomAnim = false;  ///< goes on with an idle
    bool keepPosture = false;   ///< leaves the parts where they are instead of straightening them
};

}  // namespace romp
