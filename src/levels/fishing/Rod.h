#pragma once

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {
class Posture;
class Sprite;
struct SpriteEvent;
}  // namespace romp

namespace romp::fishing {

struct FishingContext;

/// The girl's rod, the level's one control. It lies in her body, behind her right arm.
class Rod {
public:
    enum class Move { EmptyCatch, CatchFish, CatchBottle };
    /// Gets each frame of a move, counted from 1, and the last one again when the move has `ended`.
    using FrameListener = std::function<void(int frame, bool ended)>;

    /// Its place in the girl's body while she waits.
    static constexpr Point kRest{250, -110};

    /// A tap on it calls `onCast` once, an upward swipe with every move of the finger.
    Rod(FishingContext& context, const Posture& girl, Callback onCast);

    const Owned<Group> group;

    /// Where the rod is in the world, leaving aside how girl and ship lean.
    Point point() const;
    /// Whether the hook gets to something at that x of the world.
    bool reaches(double x) const;

    void play(Move move, FrameListener listener);
    void showAtRest();
    void splashOut(std::string_view soundId);
    void splashIn();
    /// Sends it spinning over the ship, to fade away.
    void throwAway(Group& world);

private:
    void splash(std::string_view emitterFile, Point at, std::string_view soundId);

    FishingContext& context_;
    const Posture& girl_;
    Ref<Sprite> kalami_;
    double restingX_ = 0;
};

}  // namespace romp::fishing
