/*
 * Walks the dufus to and fro, and breaks the round when a fish is to land on him. A flying fish
 * first claims him through standsInWayOf, which keeps him in place; takeOnHead then tosses it, he
 * flinches, and a frame of that animation drops it. Once it has fallen, the round goes on, unless
 * another fish has claimed him since.
 */
#include "levels/fishing/PacingDufus.h"

#include <utility>

#include "characters/actions.h"
#include "levels/fishing/Crew.h"
#include "levels/fishing/Fish.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/core/Random.h"

namespace romp::fishing {
namespace {

constexpr double kTurningX = 200;
/// From this near his place on the way back, he gets there in time for a fish.
constexpr double kNearlyBack = 200;

constexpr int kSlideOffFrame = 15;
constexpr int kShakeOffFrame = 11;

}  // namespace

void PacingDufus::dufusPace(bool afterFish) {
    if (!context_.isUnderWay()) return;
    Random& random = context_.random;
    // Facing right, he is at the far end, out of the way of fish, and soon walks back.
    if (crew_.dufus.activeSide() == Side::Right) {
        timer_ = context_.after(random.between(1500, 2500), [this] { walkTo(kDufusPlace.x); });
        return;
    }
    allowFishOnHead_ = true;
    // No timer is set here; dropRider takes up the round again.
    if (fishOnHead_) return;  // It was caught during his last steps.
    const double waitMs = !afterFish ? random.between(5000, 7000) : context_.oneIn(3) ? 200 : random.between(200, 4000);
    timer_ = context_.after(waitMs, [this] { walkTo(kTurningX); });
}

void PacingDufus::walkTo(double x) {
    allowFishOnHead_ = false;
    const AnimAnswer stride = walk(crew_.dufus, {.toPoint = x, .onComplete = [this] { dufusPace(); }});
    // Facing left once the walk has begun means that he is on the way back. Going out, he stays
    // barred to fish.
    if (!stride || crew_.dufus.activeSide() != Side::Left) return;
    stride->addCustomEvent(Frames::all(), [this, x](Posture& posture) {
        if (posture.group->x < x + kNearlyBack) allowFishOnHead_ = true;
    });
}

// More than a question: a yes claims him for the fish and cancels his next walk.
bool PacingDufus::standsInWayOf(const Fish& fish) {
    if (!allowFishOnHead_) return false;
    fishOnHead_ = &fish;
    timer_.cancel();
    return true;
}

void PacingDufus::takeOnHead(Fish& fish, Callback onGone) {
    tossOntoHead(fish, crew_.dufus, [this, &fish, onGone = std::move(onGone)] {
        rider_ = {&fish, onGone};
        flinch();
    });
}

void PacingDufus::flinch() {
    HitOnHeadParams hit{
        .hitBy = HitBy::Fish, .skipTransition = false, .stopsAll = true, .laughChar = {&crew_.pickOnlooker()}};
    // If he ducks, the fish stays on until he shakes it off in a second animation; otherwise it
    // slides off during the first.
    const bool ducks = context_.oneIn(2);
    hit.type = ducks ? 1 : 2;
    if (ducks) {
        hit.onComplete = [this](Posture& posture) {
            if (const auto shake = posture.initAnim({.id = "idle3_side_dufus", .stopsAll = true})) {
                shake->addCustomEvent(kShakeOffFrame, [this] { dropRider(FallOff::Shaken); });
            }
        };
    }
    const AnimAnswer reaction = hitOnHeadDufus(crew_.dufus, hit);
    if (reaction && !ducks) reaction->addCustomEvent(kSlideOffFrame, [this] { dropRider(FallOff::Slides); });
}

void PacingDufus::dropRider(FallOff way) {
    // Empties rider_ first, so that a repeated frame event finds no fish and does nothing.
    const Rider rider = std::exchange(rider_, {});
    if (!rider.fish) return;
    fallOffHead(*rider.fish, crew_.dufus, way, [this, rider] {
        if (fishOnHead_ == rider.fish) {
            fishOnHead_ = nullptr;
            dufusPace(true);
        }
        // Comes last, because it may destroy the fish.
        rider.onGone();
    });
}

}  // namespace romp::fishing
