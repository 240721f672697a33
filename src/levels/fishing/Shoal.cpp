/*
 * Keeps the numbers of catchable and deep fish constant, by filling both lists at the start and
 * making a new fish for each one removed.
 */
#include "levels/fishing/Shoal.h"

#include "levels/fishing/FishingContext.h"
#include "platform/core/Random.h"

namespace romp::fishing {
namespace {

constexpr int kCatchableCount = 5;
constexpr int kDeepCount = 6;

}  // namespace

Shoal::Shoal(FishingContext& context, const Camera& camera, Group& water)
    : context_(context), camera_(camera), water_(water) {
    for (int i = 0; i < kCatchableCount + kDeepCount; ++i) {
        // The first fish go through the table in order, so the types are mixed from the start;
        // chance decides only after its end.
        const FishType type = i < std::ssize(kFishTypes) ? kFishTypes[i] : anyType();
        createFish({.type = type, .isCatchable = i < kCatchableCount, .atStart = true});
    }
}

void Shoal::removeCaughtFish(const Fish& fish) {
    // The new one first, so that pictures which the two share stay loaded.
    createFish({.type = anyType(), .isCatchable = true});
    // Found by address, not by type. The fish dies here, so the caller's reference must not be
    // used afterwards.
    std::erase_if(catchableFish_, [&](const auto& each) { return each.get() == &fish; });
}

void Shoal::createFish(const FishParams& params) {
    auto& list = params.isCatchable ? catchableFish_ : deepFish_;
    list.push_back(std::make_unique<Fish>(context_, camera_, water_, params));
}

FishType Shoal::anyType() const {
    return context_.random.pick(kFishTypes);
}

}  // namespace romp::fishing
