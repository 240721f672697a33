#pragma once

#include "characters/Posture.h"
#include "platform/core/Lifetime.h"

namespace romp::fishing {

struct FishingContext;
struct GirlPose;

/// The girl on her plank. She plays no reactions: her limbs follow the frames of the rod, and she has her own idle.
/// Her posture belongs to the cast, which outlives the level, so what she starts on it calls back only while she lives.
class FishingGirl {
public:
    /// Seats her and starts the idle.
    FishingGirl(FishingContext& context, Posture& posture, Ref<Group> rod);

    Posture& posture;

    /// Her poses for the frames of the rod's three moves.
    void catchFish(int frame, bool ended);
    void catchBottle(int frame);
    void emptyCatch(int frame, bool ended);

    void holdBottle();
    void look(Gaze gaze) { posture.animIris({.forceY = gaze}); }

private:
    Arm& rightArm() const { return posture.arm(Limb::Right); }
    Arm& leftArm() const { return posture.arm(Limb::Left); }
    double headUp() const { return posture.headGr.maxRot.min; }
    double headDown() const { return posture.headGr.maxRot.max; }

    void take(const GirlPose& pose);
    void stopArms();
    void returnShoulder();
    void braceForCatch();
    void rockBack();
    void reachForBottle();

    void fishingIdle();
    void swingLeg(const Leg& leg);
    void lookAbout();
    void breathe();

    FishingContext& context_;
    Ref<Group> rod_;
    /// The left one's, at rest.
    const Point shoulder_;
    Lifetime lifetime_;
};

}  // namespace romp::fishing
