#pragma once

#include <memory>
#include <vector>

#include "levels/fishing/Fish.h"

namespace romp::fishing {

/// All the fish of the sea. It never runs out: each one that is caught is replaced.
class Shoal {
public:
    Shoal(FishingContext& context, const Camera& camera, Group& water);

    /// Oldest first. One that is caught stays among them until it is removed.
    const std::vector<std::unique_ptr<Fish>>& catchableFish() const { return catchableFish_; }
    /// Destroys the fish.
    void removeCaughtFish(const Fish& fish);

private:
    void createFish(const FishParams& params);
    FishType anyType() const;

    FishingContext& context_;
    const Camera& camera_;
    Group& water_;
    std::vector<std::unique_ptr<Fish>> catchableFish_;
    std::vector<std::unique_ptr<Fish>> deepFish_;
};

}  // namespace romp::fishing
