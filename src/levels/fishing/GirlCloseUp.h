#pragma once

#include <array>

#include "platform/display/Group.h"
#include "platform/display/Owned.h"

namespace romp::fishing {

struct FishingContext;

/// The girl from the front, as high as the screen.
class GirlCloseUp {
public:
    GirlCloseUp(FishingContext& context, Group& parent);

    /// She looks down at the map, gasps, and then cannot keep her eyes still.
    void marvel();

private:
    /// Moves both irises to an offset from where they look down.
    void moveEyes(Point offset, double ms, double delayMs, Callback then);
    void gasp();
    void dartEyes(double delayMs);

    FishingContext& context_;
    Owned<Group> group_;
    std::array<Ref<DisplayObject>, 2> irises_;
    Ref<DisplayObject> mouth_;
};

}  // namespace romp::fishing
