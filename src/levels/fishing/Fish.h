#pragma once

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp {
class Image;
}

namespace romp::fishing {

class Camera;
struct FishingContext;

enum class FishType { Fish1, Fish2, Fish3, Fish4 };
inline constexpr FishType kFishTypes[] = {FishType::Fish1, FishType::Fish2, FishType::Fish3, FishType::Fish4};

struct FishParams {
    FishType type = FishType::Fish1;
    /// Swims where the hook reaches it; the others stay deep down.
    bool isCatchable = false;
    /// May begin in view instead of beyond an edge.
    bool atStart = false;
};

/// A fish that crosses the screen until it is hooked. The shoal owns it, and it leaves the display when it dies.
class Fish {
public:
    Fish(FishingContext& context, const Camera& camera, Group& water, const FishParams& params);

    const FishType type;
    /// Its origin is the mouth.
    const Owned<Group> group;

    bool isSwimming() const { return state_ == State::Swimming; }
    /// 1 while it faces left, -1 while it faces right.
    int sign() const { return group->xScale < 0 ? -1 : 1; }
    /// Under the middle of the body, in the fish's own coordinates.
    Point belly() const;

    /// Stops it where it is.
    void hook();
    /// Shows its own colours and shrinks it, since water magnifies.
    void leaveWater();

private:
    enum class State { Swimming, Caught };

    void swim(bool atStart);

    FishingContext& context_;
    const Camera& camera_;
    const bool isCatchable_;
    const double initScale_;
    Ref<Image> normalTail_;
    Ref<Image> normalBody_;
    Ref<Image> tintedBody_;
    Ref<Image> tintedTail_;
    State state_ = State::Swimming;
};

}  // namespace romp::fishing
