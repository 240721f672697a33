/*
 * Moves the girl's limbs, head and rod, either by tables of poses or by idle loops. While the rod
 * plays a move, its frame number comes in here; the first frame stops the idle of arms and rod,
 * each frame applies its pose, and a few set frames start eased turns on top. After a fish or an
 * empty catch the idle starts again, but not after the bottle. Poses write properties directly
 * while loops run in transition slots, so a loop must be cancelled before a pose can hold the same
 * property.
 */
#include "levels/fishing/FishingGirl.h"

#include <span>

#include "characters/rigs/turnPart.h"
#include "levels/fishing/FishingContext.h"
#include "levels/fishing/Rod.h"
#include "levels/fishing/girlPoses.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

/// In the rig's units.
constexpr Point kLeftShoulder{20, -290};
constexpr double kSeatedRightLeg = -80;
constexpr double kSeatedLeftLeg = -75;
// Time for the head to come down, both when a move begins and before the idle follows a caught
// fish.
constexpr double kSettleMs = 70;
constexpr double kBreathMs = 1000;

/// A slow swing from a rest value and back.
common::LoopParams breath(const Ref<Group>& obj, double rest, double by, int slot) {
    // The swing runs between rest and rest + by, so the rod's height, with by = 5, moves between
    // its rest and 5 units further. Each property needs its own slot, or one loop would replace
    // another on the same object.
    return {.obj = obj, .v1 = rest, .v2 = rest + by, .dur = kBreathMs, .transIndex = slot, .startValue = 2};
}

/// Past the end of a table she holds still.
GirlPose poseAt(std::span<const GirlPose> poses, int frame) {
    // Frames count from 1: frame 1 reads poses[0], and a frame equal to the table's size still
    // reads its last entry. A frame of 0 would read before the table.
    return frame <= std::ssize(poses) ? poses[frame - 1] : GirlPose{};
}

}  // namespace

// The shoulder is given in the rig's units, so it is scaled once here, and later code measures
// from the scaled point. The upper legs are also set just once, as the idle swings only the lower
// ones. The rest pose comes before the idle because the breathing loops swing from those same
// values.
FishingGirl::FishingGirl(FishingContext& context, Posture& posture, Ref<Group> rod)
    : posture(posture), context_(context), rod_(std::move(rod)), shoulder_(kLeftShoulder * posture.graphicsSc) {
    posture.leg(Limb::Right)->rotation = kSeatedRightLeg;
    posture.leg(Limb::Left)->rotation = kSeatedLeftLeg;
    leftArm()->setPosition(shoulder_);
    take(kRestPose);
    fishingIdle();
}

void FishingGirl::catchFish(int frame, bool ended) {
    // Bracing comes before the pose: it puts the left shoulder back at rest, which would undo a
    // shoulder offset that the pose had just set.
    if (frame == 1) braceForCatch();
    take(poseAt(kFishPoses, frame));

    if (frame == 7) turnPart(posture.headGr, headUp(), 1000, {}, easing::outElastic);
    if (frame == 10) rockBack();
    if (frame == 25) {
        // One time in three the head drops slowly and springs; otherwise it goes down in 200 ms.
        const bool isSpringy = context_.oneIn(3);
        turnPart(posture.headGr, headDown(), isSpringy ? 1500 : 200, {},
                 isSpringy ? easing::outElastic : easing::outQuad);
    }
    // The idle waits for the head to be down, since lookAbout turns the head as well. The guard
    // drops the call if she is gone by then, for the posture lives on.
    if (ended) turnPart(posture.headGr, headDown(), kSettleMs, lifetime_.guard([this] { fishingIdle(); }));
}

// There is no end flag, as the idle does not follow: the loops of arms and rod that frame 1 stops
// stay stopped, and holdBottle goes on from where the arms are.
void FishingGirl::catchBottle(int frame) {
    if (frame == 1) braceForCatch();
    take(poseAt(kBottlePoses, frame));

    if (frame == 9) turnPart(posture.headGr, headUp(), 1000, {}, easing::outElastic);
    if (frame == 12) reachForBottle();
    if (frame == 22) turnPart(posture.headGr, headDown(), 250, {}, easing::outQuad);
}

void FishingGirl::emptyCatch(int frame, bool ended) {
    if (frame == 1) {
        // Unlike braceForCatch, this does not ease the rod back to its rest; where it goes is left
        // to the poses.
        common::cancelAllTrans(rod_);
        stopArms();
        turnPart(posture.headGr, headDown(), kSettleMs);
    }
    take(poseAt(kEmptyCatchPoses, frame));
    if (ended) fishingIdle();
}

void FishingGirl::holdBottle() {
    // The turns are relative to the present angles, so a right lower arm at -50 ends at -35, and a
    // second call would add to the first.
    const auto squeeze = [](const PosedPart& part, double degrees, double ms) {
        turnPart(part, part->rotation + degrees, ms, {}, easing::outElastic);
    };
    squeeze(rightArm().botGr, 15, 700);
    squeeze(leftArm().botGr, -15, 700);
    squeeze(rightArm(), 5, 1000);
    squeeze(leftArm(), 5, 1000);
    turnPart(posture.bodyGr, 0, 250, {}, easing::outQuad);
}

// Writes just the values that the pose holds and leaves the others as they are, so a table entry
// needs to name only what changes. The shoulder and rod offsets count from their rest places: an
// armLoffX of 3 puts the arm at shoulder_.x + 3.
void FishingGirl::take(const GirlPose& pose) {
    const auto set = [](double& property, GirlPose::Value value, double origin = 0) {
        if (value) property = origin + *value;
    };
    set(rightArm()->rotation, pose.armR);
    set(rightArm().botGr->rotation, pose.armRbot);
    set(rightArm().handGr->rotation, pose.armRhand);
    set(leftArm()->rotation, pose.armL);
    set(leftArm().botGr->rotation, pose.armLbot);
    set(leftArm().handGr->rotation, pose.armLhand);
    set(leftArm()->x, pose.armLoffX, shoulder_.x);
    set(rod_->x, pose.kalamiOffX, Rod::kRest.x);
    set(rod_->y, pose.kalamiOffY, Rod::kRest.y);
    // rockBack may still be swinging the body and would write over the angle of the pose. A pose
    // without a body angle lets the rocking go on.
    if (pose.bodyGr) common::cancelTrans(posture.bodyGr.obj, PosedPart::rotTransIndex);
    set(posture.bodyGr->rotation, pose.bodyGr);
}

void FishingGirl::stopArms() {
    for (const Arm& arm : posture.arms) {
        for (const auto& part : {arm.obj, arm.botGr.obj, arm.handGr.obj}) {
            common::cancelAllTrans(part);
        }
    }
    // A cancelled returnShoulder, or a pose with an offset, can leave the shoulder aside. Only x
    // needs this, as nothing here moves y after the constructor.
    leftArm()->x = shoulder_.x;
}

void FishingGirl::returnShoulder() {
    common::moveXY({.obj = leftArm().obj, .x = shoulder_.x, .dur = 50, .transIndex = PosedPart::moveTransIndex});
}

void FishingGirl::braceForCatch() {
    // The idle drives the rod's angle, x and y in three separate loops, so all are cancelled
    // before the short return. Breathing leaves the rod at most 1 off in angle, 1.6 in x and 5 in
    // y, hence the ease rather than a jump.
    common::cancelAllTrans(rod_);
    common::rotateObj({.obj = rod_, .v1 = 0, .dur = 50, .transIndex = common::rotTransIndex});
    common::moveXY(
        {.obj = rod_, .x = Rod::kRest.x, .y = Rod::kRest.y, .dur = 30, .transIndex = common::moveTransIndex});
    stopArms();
    turnPart(posture.headGr, headDown(), kSettleMs);
}

void FishingGirl::rockBack() {
    common::rotateLoop({.obj = posture.bodyGr.obj,
                        .v1 = -11,
                        .v2 = -14,
                        .dur = 150,
                        .transIndex = PosedPart::rotTransIndex,
                        .times = 2,
                        .startValue = 2});
}

// These angles are absolute, so the arms end alike whatever pose they start from.
void FishingGirl::reachForBottle() {
    const auto reach = [](const PosedPart& part, double degrees) { turnPart(part, degrees, 250, {}, easing::outQuad); };
    rockBack();
    returnShoulder();
    reach(rightArm(), -50);
    reach(rightArm().botGr, -50);
    reach(rightArm().handGr, 0);
    reach(leftArm(), -50);
    reach(leftArm().botGr, 60);
    reach(leftArm().handGr, 0);
    reach(posture.headGr, headUp());
}

// The legs and the head each start their own next round from a callback, while the breathing loops
// run until a move cancels them.
void FishingGirl::fishingIdle() {
    for (const Leg& leg : posture.legs) {
        swingLeg(leg);
    }
    lookAbout();
    returnShoulder();
    breathe();
}

void FishingGirl::swingLeg(const Leg& leg) {
    Random& random = context_.random;
    // Both ends are drawn anew each round and in either order; if they come out equal, the leg
    // rests for that round. The callback keeps a reference to the leg, which is part of the
    // posture and not of this object.
    common::rotateLoop({.obj = leg.botGr.obj,
                        .v1 = static_cast<double>(random.between(70, 90)),
                        .v2 = static_cast<double>(random.between(70, 90)),
                        .dur = random.between(400, 500),
                        .transIndex = PosedPart::rotTransIndex,
                        .times = random.upTo(4),
                        .func = lifetime_.guard([this, &leg] { swingLeg(leg); })});
}

// One time in four she looks up. Otherwise, in five of seven draws, she watches the float: with a
// lowest angle of 20 the head goes to between 12 and 20. In the rest it goes anywhere from 0 to
// 20, and her eyes are forced down only beyond 5.
void FishingGirl::lookAbout() {
    Random& random = context_.random;
    const int lowest = static_cast<int>(headDown());
    double angle = headUp();
    std::optional<Gaze> gaze = Gaze::Up;
    if (!context_.oneIn(4)) {
        const bool watchesFloat = random.upTo(7) <= 5;
        angle = random.between(watchesFloat ? static_cast<int>(0.6 * lowest) : 0, lowest);
        gaze = watchesFloat || angle > 5 ? std::optional(Gaze::Down) : std::nullopt;
    }
    const bool isBouncy = context_.oneIn(4);
    common::rotateObj({.obj = posture.headGr.obj,
                       .v1 = angle,
                       .dur = isBouncy ? 2000 : random.between(100, 500),
                       .del = random.between(2, 4000),
                       .ease = isBouncy ? easing::inBounce : easing::linear,
                       .transIndex = PosedPart::rotTransIndex,
                       .start = lifetime_.guard([this, gaze] { posture.animIris({.forceY = gaze}); }),
                       .func = lifetime_.guard([this] { lookAbout(); })});
}

void FishingGirl::breathe() {
    common::rotateLoop(breath(rod_, 0, 1, common::rotTransIndex));
    common::moveXLoop(breath(rod_, Rod::kRest.x, -1.6, common::moveXTransIndex));
    common::moveYLoop(breath(rod_, Rod::kRest.y, 5, common::moveYTransIndex));

    // Reads the rest value without a check, so kRestPose must hold an angle for each part named
    // below.
    const auto sway = [](const PosedPart& part, GirlPose::Value rest, double by) {
        common::rotateLoop(breath(part.obj, *rest, by, PosedPart::rotTransIndex));
    };
    sway(rightArm(), kRestPose.armR, 1.5);
    sway(rightArm().botGr, kRestPose.armRbot, -1);
    sway(rightArm().handGr, kRestPose.armRhand, 4);
    sway(leftArm(), kRestPose.armL, 1.5);
    sway(leftArm().botGr, kRestPose.armLbot, -1);
}

}  // namespace romp::fishing
