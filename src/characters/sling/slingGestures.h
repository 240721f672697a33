#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

struct SlingshotStartParams {
    std::optional<Side> side{};
    Callback onFrameStart{};  ///< when the sling is in the hand; without it the hand stays empty
    PostureCallback onComplete{};
};

/// Raises the sling. No random idle starts until `slingshotEnd`.
AnimAnswer slingshotStart(Character& hero, const SlingshotStartParams& params = {});
/// Lowers the arms of the posture that shows, and at once takes the sling from the posture that holds it.
AnimAnswer slingshotEnd(Character& hero, const ActionParams& params = {});

}  // namespace romp
