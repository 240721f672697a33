#pragma once

#include "characters/actions/ActionParams.h"

namespace romp {

// The natives' actions replace whatever runs. Their snores and screams play on the cast's own sound table, where the
// level stops them by id.

AnimAnswer nativeStandFront(Character& native);
AnimAnswer nativeSit(Character& native);
/// `onComplete` comes when he sits, or stands, as before.
AnimAnswer nativeAttackSit(Character& native, PostureCallback onComplete = {});
AnimAnswer nativeAttackFront(Character& native, PostureCallback onComplete = {});
AnimAnswer nativeAttackSide(Character& native, const ActionParams& params = {});

struct NativeHitParams {
    std::optional<Side> side{};
    std::optional<int> type{};     ///< 1 falls flat, 2 drops onto his seat
    std::optional<int> hitType{};  ///< stands in for a `type` that is neither; with both absent, either
};

/// Each knock-out goes on into its sleep.
AnimAnswer nativeHitHeadSit(Character& native);
AnimAnswer nativeHitHeadStandFront(Character& native);
AnimAnswer nativeHitHeadSide(Character& native, const NativeHitParams& params = {});

/// Snores without end, under floating zeds.
AnimAnswer nativeSleepSitFront(Character& native);
AnimAnswer nativeSleepStandFront(Character& native);
AnimAnswer nativeSleepSide(Character& native, int type);
/// Removes the native's `zedEmitter`, if he has one.
void destroyZeds(Character& native);

}  // namespace romp
