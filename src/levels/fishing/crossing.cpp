/*
 * Fits the turning distance of an endless crossing to the present zoom.
 */
#include "levels/fishing/crossing.h"

#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "toolkit/Screen.h"

namespace romp::fishing {

// On a screen 1920 wide, the margin is 1920 * 0.54 + 400 = 1436.8 in the intro and 784 afterwards.
// It is fixed when the crossing starts.
void startCrossing(const FishingContext& context, common::CrossingParams params) {
    const double viewScale = context.fishingState == FishingState::Intro ? kIntroScale : kFishingScale;
    params.safeArea = context.screen.screenW * (1 - viewScale) + 400;
    params.transIndex = common::moveXTransIndex;
    common::moveXAndReappearLoop(std::move(params));
}

}  // namespace romp::fishing
