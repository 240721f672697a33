#pragma once

#include <vector>

#include "characters/actions/ActionParams.h"

namespace romp {

// All that befalls the dufus.

struct PullBucketParams {
    std::optional<Side> side{};
    std::vector<Character*> laughChar{};  ///< the onlookers, who laugh one after the other
    PostureCallback onComplete{};
};

/// Pulls the bucket up onto his own head. His right fist stays forced.
AnimAnswer pullBucket(Character& dufus, const PullBucketParams& params = {});

enum class HitBy { Coconut, Fish, Sling };

struct HitOnHeadParams {
    std::optional<Side> side{};
    std::optional<int> type{};  ///< 1 ducks, 2 reels; absent for either
    HitBy hitBy = HitBy::Coconut;
    double transDur = kTransitionMs;
    std::optional<bool> skipTransition{};
    std::optional<bool> stopsAll{};
    std::vector<Character*> laughChar{};  ///< nobody laughs at a hit by the sling
    PostureCallback onComplete{};
};

AnimAnswer hitOnHeadDufus(Character& dufus, const HitOnHeadParams& params = {});

struct SlipParams {
    std::optional<Side> side{};
    std::optional<bool> stopsAll{};
    bool moveForward = false;  ///< slides to the left, whichever way he faces
    PostureCallback onComplete{};
};

AnimAnswer slip(Character& dufus, const SlipParams& params = {});

struct MishapParams {
    std::optional<Side> side{};
    double transDur = kTransitionMs;
    std::optional<bool> skipTransition{};
    std::optional<bool> stopsAll{};
    PostureCallback onComplete{};
};

AnimAnswer crash(Character& dufus, const MishapParams& params = {});
AnimAnswer lookUpDufus(Character& dufus, const MishapParams& params = {});

}  // namespace romp
