#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

// The granny's own actions, which replace whatever runs. Given a posture, they do not read `side`.

struct GrannyAttacksParams {
    std::optional<Side> side{};
    int loops = 1;
    std::optional<bool> skipTransitions{};
    bool skipSound = false;
    PostureCallback onComplete{};
};

AnimAnswer grannyAttacks(Character& granny, const GrannyAttacksParams& params = {});
AnimAnswer grannyAttacks(Posture& posture, const GrannyAttacksParams& params = {});

/// The soot stays on until the level calls `toggleBurn(false)`.
AnimAnswer burnTopGranny(Character& granny, const ActionParams& params = {});
AnimAnswer burnTopGranny(Posture& posture, const ActionParams& params = {});

struct BurnBotParams {
    std::optional<Side> side{};
    int startFr = 1;
    double transDur = kTransitionMs;
    int loops = 1;
    std::optional<bool> skipTransitions{};
    bool onlyAnim = false;  ///< leaves soot and face alone
    PostureCallback onComplete{};
};

AnimAnswer burnBotGranny(Character& granny, const BurnBotParams& params = {});
AnimAnswer burnBotGranny(Posture& posture, const BurnBotParams& params = {});

}  // namespace romp
