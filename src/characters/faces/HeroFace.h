#pragma once

#include <vector>

#include "characters/faces/Face.h"
#include "characters/rigs/headLayouts.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Owned.h"

namespace romp {

class Group;
class Posture;
class RigArt;
struct ExpressionChoice;

/// The face of a hero in profile. It plays the scripts of the hero's expression table on pictures that it builds once
/// and switches by visibility, starts the voice, and moves the eye where there is one.
class HeroFace : public Face {
public:
    HeroFace(Posture& posture, HeroHeadLayout layout, const RigArt& art);

    void setExpression(Expression expression, const ExprParams& params) override;
    void animIris(const GlanceParams& params) override;
    void stopAnimIris() override;
    void setHairBurned(bool burned) override;

    /// The mouth last asked for, or `Neutral` when the hero lacks that.
    Mouth mouth() const { return mouth_; }
    Brow brow() const { return brow_; }
    HeadFace headFace() const { return headFace_; }

private:
    void speak(const ExpressionChoice& choice, bool skipSound);
    void playDueCues();
    void apply(const FaceChange& change);
    void setHeadFace(HeadFace headFace);
    void setBotFace(Mouth mouth);
    void setBrow(Brow brow);
    IrisRange irisRange() const;
    bool mouthMovesIris() const;
    void limitIris();

    Posture& posture_;
    const HeroHeadLayout layout_;
    Owned<Group> profile_;
    std::vector<Ref<DisplayObject>> botFaces_;
    Ref<DisplayObject> overlay_, burnedOverlay_, iris_, lidTop_, lidBot_, eyebrow_, front_;

    HeadFace headFace_ = HeadFace::Side;
    Mouth mouth_ = Mouth::Neutral;
    Brow brow_ = Brow::Neutral;

    std::vector<FaceCue> cues_;
    size_t nextCue_ = 0;
    double startMs_ = 0;
    Mouth chosenMouth_ = Mouth::Neutral;
};

}  // namespace romp
