#pragma once

#include <vector>

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

struct FishingContext;

/// The anchor and its chain, which runs out of a hole in the hull. It starts pulled up, and leaves the ship when it
/// dies.
class AnchorChain {
public:
    enum class Direction { Up, Down };

    /// `onDown` comes when a drop has run out.
    AnchorChain(FishingContext& context, Group& ship, Callback onDown);

    void toggle(Direction direction, bool instant = false);
    bool isDown() const { return isDown_; }

private:
    /// A link or the anchor.
    struct Piece {
        Ref<DisplayObject> obj;
        double downY;
    };

    void swing(Direction direction);
    void splash();

    FishingContext& context_;
    Callback onDown_;
    Owned<Container> container_;
    std::vector<Piece> pieces_;
    bool isDown_ = false;
};

}  // namespace romp::fishing
