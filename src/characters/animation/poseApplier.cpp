/*
 * Turns the frame an animation has reached into positions and rotations of a posture's parts.
 * `applyAnimFrame` lets the player advance, then builds a short-lived `Poser`, which looks up a
 * record for each part and either sets the part at once or, in `StartTrans`, tweens it there. A
 * tweened entry goes from `StartTrans` to `WaitForTrans`, and to `EndTrans` when the figure's own
 * tween arrives. The hair comes last, because it is computed from the body and head as just posed.
 */
#include "characters/animation/poseApplier.h"

#include "characters/Posture.h"
#include "characters/animation/AnimationPlayer.h"
#include "toolkit/common/angles.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using State = Animation::State;

/// Beyond this lean of the body, in degrees, head and shoulders keep their height.
constexpr double kMaxTilt = 25;
/// The hair hangs straight down for leans up to this.
constexpr double kMaxHairSwing = 13;

// Depends on the order of `BodyPart`: whatever is declared between these two counts as an arm and
// may be lifted.
bool isArm(BodyPart id) {
    return id >= BodyPart::Arm1Whole && id <= BodyPart::Arm2HandGr;
}

/// Poses one posture for one frame of an animation, at once or by tweens.
class Poser {
public:
    // Keeps a reference to the caller's `Ref`, so a `Poser` must not outlive it. Whether it tweens
    // is settled here, from the state at construction.
    Poser(Posture& posture, const Ref<Animation>& anim)
        : posture_(posture), anim_(anim), tweening_(anim->state == State::StartTrans) {}

    void pose() {
        // A part that is not keyed on the entry frame must still leave the pose of the animation before.
        const bool entering = tweening_ || (anim_->skipTransition && anim_->frame == anim_->startFr);
        // In a running frame a part without a record keeps its pose. On entry the search goes back
        // to an earlier key instead. With `skipTransition` the tick in `StartTrans` poses nothing,
        // so the first running frame has to do this.
        for (const BodyPart id : kBodyParts) {
            const PartTrack& track = anim_->reaction->track(id);
            const FrameRecord* record = entering ? track.findPrevAvailableFrame(anim_->frame) : track.at(anim_->frame);
            if (record) posePart(id, *record);
        }
    }

private:
    void posePart(BodyPart id, const FrameRecord& record) {
        PosedPart& part = posture_.part(id);
        switch (id) {
            case BodyPart::Char: poseFigure(record); break;
            case BodyPart::BodyGr: poseBody(record); break;
            case BodyPart::HeadNeckGr:
                if (posture_.type != CharacterType::Girl) turn(part, limited(part, record.rot));
                break;
            case BodyPart::HeadGr:
                turn(part, limited(part, record.rot));
                lift(part, record.y && isUpright() ? *record.y * posture_.graphicsSc : part->y);
                break;
            default:
                if (part && !part.skipAnim) poseLimb(part, record, isArm(id) && liftsArms());
        }
    }

    bool liftsArms() const { return !posture_.skipArmsY && !anim_->reaction->properties().skipArmsY; }

    void poseFigure(const FrameRecord& record) {
        // Sideways travel goes to the posture's group, height and lean to `inside`. With an `absc`
        // of 0.5 and a `sign` of -1, an x of 40 becomes -20 plus `charOffX`.
        if (anim_->useXPos && record.x) slide(*record.x * posture_.absc * posture_.sign + anim_->charOffX);
        PosedPart& inside = posture_.inside;
        lift(inside, record.y ? *record.y * posture_.graphicsSc + anim_->charOffY : inside->y);
        // This one tween, which often changes nothing, tells when the whole figure has arrived.
        turn(inside, record.rot.value_or(inside->rotation), [weak = std::weak_ptr(anim_)] {
            // The animation may be gone before the tween arrives; the weak pointer neither keeps
            // it alive nor touches it then. When nothing is tweened, `turn` drops this callback
            // uncalled.
            if (const auto anim = weak.lock()) anim->state = State::EndTrans;
        });
    }

    void poseBody(const FrameRecord& record) {
        PosedPart& body = posture_.bodyGr;
        turn(body, limited(body, record.rot));
        const double g = posture_.graphicsSc;
        lift(body, record.y ? *record.y * g : body->y, record.x ? *record.x * g : body->x);
    }

    void poseLimb(PosedPart& part, const FrameRecord& record, bool mayLift) {
        // `flipAnim` applies to a keyed angle alone. Without a key the limb's present angle is
        // used, which already includes the flip.
        double rotation = part.limitRotation(record.rot ? *record.rot * part.flipAnim : part->rotation);
        if (std::abs(rotation) > 180) rotation = common::neutralizeRotationSimple(rotation);
        // Has to come before `turn`, since the tween sets out from the angle the limb has at that
        // moment. It is therefore restated relative to the target first. Without a tween the old
        // angle is simply overwritten.
        if (tweening_) part->rotation = common::relativeRot(part->rotation, rotation);
        turn(part, rotation);
        if (mayLift && record.y && isUpright()) lift(part, *record.y * posture_.graphicsSc);
    }

    static double limited(const PosedPart& part, std::optional<double> rotation) {
        return part.limitRotation(rotation.value_or(part->rotation));
    }

    // Reads the rotation the body really has, not the one in the record. The test is strict: 24.9
    // degrees is upright, 25 is not.
    bool isUpright() const { return std::abs(posture_.bodyGr->rotation) < kMaxTilt; }

    template <class OnArrival = Callback>
    void turn(PosedPart& part, double rotation, OnArrival onArrival = {}) {
        if (!tweening_) {
            part->rotation = rotation;
            return;
        }
        common::rotateObj({.obj = part.obj,
                           .v1 = rotation,
                           .dur = anim_->transDur,
                           .transIndex = PosedPart::rotTransIndex,
                           .func = std::move(onArrival)});
    }

    /// Only the entry moves a part sideways.
    void lift(PosedPart& part, double y, std::optional<double> entryX = {}) {
        // `entryX` is ignored here, so the x of a body record has no effect in a running frame.
        if (!tweening_) {
            part->y = y;
            return;
        }
        common::moveXY(
            {.obj = part.obj, .x = entryX, .y = y, .dur = anim_->transDur, .transIndex = PosedPart::moveTransIndex});
    }

    void slide(double x) {
        if (!tweening_) {
            posture_.group->x = x;
            return;
        }
        common::moveXY({.obj = posture_.group, .x = x, .dur = anim_->transDur, .transIndex = Posture::moveXTransIndex});
    }

    Posture& posture_;
    const Ref<Animation>& anim_;
    const bool tweening_;
};

}  // namespace

void applyAnimFrame(Posture& posture) {
    // The tick may end or replace the animation; the frame it reached is posed all the same.
    const Ref<Animation> anim = posture.curAnim;
    // Events and completion callbacks may remove the posture during this call, so `isRemoved` is
    // asked only afterwards.
    posture.player().checkFrame(posture);
    if (anim && !posture.group->isRemoved()) {
        if (anim->state == State::Run) {
            Poser(posture, anim).pose();
        } else if (anim->state == State::StartTrans && anim->skipTransition) {
            // No tween starts on this path, so no arrival would ever move the state on.
            anim->state = State::EndTrans;
        } else if (anim->state == State::StartTrans) {
            Poser(posture, anim).pose();
            // Set only after posing, because `Poser` takes `StartTrans` as its order to tween.
            // Later ticks set no pose until the state is `Run`.
            anim->state = State::WaitForTrans;
        }
    }
    girlHairFollow(posture);
}

// Works from the stored neutral places each time, so repeated calls do not add up.
void girlHairFollow(Posture& posture) {
    if (!posture.hair) return;
    const Hair& hair = *posture.hair;
    const double g = posture.graphicsSc;
    // The group leans with the body and the piece turns back by the swing. A lean of 10 gives a
    // swing of -10 and the hair hangs straight; a lean of 20 gives -13, and 7 degrees of lean
    // remain.
    const double swing = std::clamp(-posture.bodyGr->rotation, -kMaxHairSwing, kMaxHairSwing);
    const auto bySwing = [&](double from, double to) {
        // Maps a swing of -13 to `from` and one of 13 to `to`. With 15 and -5 an upright body
        // gives the middle, 5, which a `graphicsSc` of 0.5 makes 2.5.
        return common::twoDistMatch(swing, -kMaxHairSwing, kMaxHairSwing, from * g, to * g);
    };
    const auto byNod = [&, limit = posture.headGr.maxRot](double from, double to) {
        return common::twoDistMatch(posture.headGr->rotation, limit.min, limit.max, from * g, to * g);
    };
    const Point shift = posture.side == Side::Front
                            ? Point{bySwing(15, -5) + byNod(-20, 20), 0}
                            : Point{bySwing(15, -30) + byNod(-20, 20), bySwing(-36, 30) + byNod(2, -20)};
    hair.group->rotation = posture.bodyGr->rotation;
    hair.group->y = hair.groupNeutralY + posture.bodyGr->y;
    hair.piece->rotation = swing;
    hair.piece->setPosition(hair.pieceNeutral + shift);
}

}  // namespace romp
