/*
 * Plays a hero's expression as a list of timed cues on pictures that the constructor builds once.
 * setExpression gets a script from chooseExpression, turns it into cues and hands over to
 * playDueCues, which applies those that are due and sets the profile's timer for the next. The
 * cues switch pictures by visibility, and a new mouth or brow may also pull the iris back into the
 * range that the face now allows. Glances run on the iris's own timer, so a new expression does
 * not interrupt them.
 */
#include "characters/faces/HeroFace.h"

#include <algorithm>
#include <utility>

#include "characters/Character.h"
#include "characters/faces/glances.h"
#include "characters/rigs/RigArt.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

constexpr GlanceTimes kGlanceTimes{500, 2000, 2500, 3500};

enum class Lid { None, Top, Bot };

// The offset is added to the brow's place in the layout, not to where the brow is now, so poses do
// not add up.
struct BrowPose {
    double rotation;
    Point offset;
    Lid lid;
};

// An angry brow, for instance, turns by 23 with no offset and shows the top lid. A brow without a
// case gets the level pose with no lid.
constexpr BrowPose poseOf(Brow brow) {
    switch (brow) {
        case Brow::Happy: return {-29, {-3, 8}, Lid::None};
        case Brow::Sad: return {-35, {-3, 8}, Lid::Bot};
        case Brow::Angry: return {23, {}, Lid::Top};
        case Brow::Cunning: return {12, {}, Lid::Top};
        case Brow::Scared: return {-29, {-1, 12}, Lid::Bot};
        default: return {0, {}, Lid::None};
    }
}

constexpr bool widensEye(Mouth mouth) {
    return mouth == Mouth::Scared || mouth == Mouth::Surprised;
}

// Matters only to scripts with a chosenMouth cue. A face without a case, such as HappySurprised,
// gives the neutral mouth, so its script has to name its mouths itself.
constexpr Mouth mouthOf(Expression face) {
    switch (face) {
        case Expression::Happy: return Mouth::Happy;
        case Expression::Sad: return Mouth::Sad;
        case Expression::Angry: return Mouth::Angry;
        case Expression::Scared: return Mouth::Scared;
        case Expression::Surprised: return Mouth::Surprised;
        default: return Mouth::Neutral;
    }
}

}  // namespace

// The profile is placed by layout_.at, so layout_ must stay declared before profile_. botFaces_ is
// filled in the order of layout_.botFaces, and setBotFace relies on the two sharing their indices.
HeroFace::HeroFace(Posture& posture, HeroHeadLayout layout, const RigArt& art)
    : posture_(posture), layout_(std::move(layout)), profile_(posture.headGr->addGroup(layout_.at)) {
    for (const auto& [mouth, picture] : layout_.botFaces) {
        botFaces_.push_back(art.add(*profile_, picture));
    }
    overlay_ = art.add(*profile_, layout_.overlay);
    if (layout_.burnedOverlay) burnedOverlay_ = art.add(*profile_, *layout_.burnedOverlay);
    if (const auto& iris = layout_.iris) {
        iris_ = art.add(*profile_, iris->art.placed({iris->range.normalX, iris->range.normalY}));
    }
    if (const auto& brow = layout_.brow) {
        lidTop_ = art.add(*profile_, brow->lidTop);
        lidBot_ = art.add(*profile_, brow->lidBot);
        eyebrow_ = art.add(*profile_, brow->brow);
    }
    if (layout_.front) front_ = art.add(*posture.headGr.obj, *layout_.front);
    // Named with its class because virtual dispatch does not reach overrides in a constructor. It
    // leaves just one of the two overlays visible.
    HeroFace::setHairBurned(false);
}

void HeroFace::setExpression(Expression expression, const ExprParams& params) {
    const ExpressionChoice choice = chooseExpression(posture_.parentChar, expression, params);
    Runtime& runtime = posture_.runtime();
    // Replacing the cues drops whatever the previous script had left to do.
    cues_ = choice.script->schedule(params.resetTime, runtime.random());
    nextCue_ = 0;
    startMs_ = runtime.nowMs();
    chosenMouth_ = mouthOf(choice.face.value_or(Expression::Neutral));
    // The previous script may have been cut short with the head turned to the front.
    setHeadFace(HeadFace::Side);
    playDueCues();
    // A secondary call only copies the face. Speaking here would start the voice again and
    // overwrite the memory it copies from.
    if (!params.secondaryCall) speak(choice, params.skipSound);
}

// The memory is written even when the sound is skipped, since secondary calls read it. A face that
// the caller gave is not remembered, only a drawn one.
void HeroFace::speak(const ExpressionChoice& choice, bool skipSound) {
    Character& character = posture_.parentChar;
    character.expressionMemory = {choice.expression, choice.faceWasDrawn ? choice.face : std::nullopt, choice.soundId};
    if (skipSound) return;
    if (choice.soundId.empty() && choice.randTableId.empty()) {
        character.stopCharSoundGroup(SoundGroup::Mouth);
    } else {
        character.playCharSoundGroup(SoundGroup::Mouth, {.id = choice.soundId, .randTableId = choice.randTableId});
    }
}

// Cues are timed from the start, not from each other: rounding each step up to a tick would outlast the voice.
void HeroFace::playDueCues() {
    Runtime& runtime = posture_.runtime();
    // When a new expression comes in, the old script's timer may still be pending.
    profile_->myTimer.cancel();
    // Applies several cues in one go if they are due together or the timer came late.
    while (nextCue_ < cues_.size() && runtime.clock().hasReached(startMs_ + cues_[nextCue_].atMs)) {
        apply(cues_[nextCue_++].change);
    }
    if (nextCue_ == cues_.size() || profile_->isRemoved()) return;
    // With a start at 1000, a cue at 80 and a clock at 1030, the wait is 50.
    const double waitMs = startMs_ + cues_[nextCue_].atMs - runtime.clock().startMs();
    profile_->myTimer = runtime.timers().after(waitMs, [this] { playDueCues(); });
}

// A field that is absent leaves that part of the face as it was. A chosen mouth is applied after a
// named one and so wins over it.
void HeroFace::apply(const FaceChange& change) {
    if (change.head) setHeadFace(*change.head);
    if (change.mouth) setBotFace(*change.mouth);
    if (change.chosenMouth) setBotFace(chosenMouth_);
    if (change.brow) setBrow(*change.brow);
    if (!change.bodySoundTable.empty()) {
        posture_.parentChar.playCharSoundGroup(SoundGroup::Body, {.randTableId = std::string(change.bodySoundTable)});
    }
}

void HeroFace::setHeadFace(HeadFace headFace) {
    // A hero without a front picture stays in profile, as hiding the profile would leave no face.
    headFace_ = front_ ? headFace : HeadFace::Side;
    const bool inProfile = headFace_ == HeadFace::Side;
    profile_->isVisible = inProfile;
    if (front_) front_->isVisible = !inProfile;
    if (!layout_.behindTorso) return;
    if (inProfile) {
        posture_.renderHeadBelowTorso();
    } else {
        posture_.renderHeadAboveTorso();
    }
}

void HeroFace::setBotFace(Mouth mouth) {
    const bool known = std::ranges::count(layout_.botFaces, mouth, &std::pair<Mouth, Art>::first) > 0;
    const Mouth before = std::exchange(mouth_, known ? mouth : Mouth::Neutral);
    for (size_t i = 0; i < botFaces_.size(); ++i) {
        botFaces_[i]->isVisible = layout_.botFaces[i].first == mouth_;
    }
    // irisRange reads mouth_, so this has to follow the exchange. Going from Scared to Neutral,
    // for example, restores the ordinary minY, and an iris above it must come down.
    if (mouth_ != before && !widensEye(mouth_) && mouthMovesIris()) limitIris();
}

void HeroFace::setBrow(Brow brow) {
    if (!eyebrow_) return;
    const Lid lidBefore = poseOf(std::exchange(brow_, brow)).lid;
    const BrowPose pose = poseOf(brow);
    eyebrow_->rotation = pose.rotation;
    eyebrow_->setPosition(layout_.brow->brow.at + pose.offset);
    lidTop_->isVisible = pose.lid == Lid::Top;
    lidBot_->isVisible = pose.lid == Lid::Bot;
    // Sad and Scared both show the bottom lid, so a change between them leaves the iris alone.
    if (pose.lid != lidBefore) limitIris();
}

void HeroFace::setHairBurned(bool burned) {
    if (!burnedOverlay_) return;
    burnedOverlay_->isVisible = burned;
    overlay_->isVisible = !burned;
}

/// A lid narrows the eye, and fright widens it.
IrisRange HeroFace::irisRange() const {
    // Needs layout_.iris, which both callers ensure by checking iris_ first. The mouth comes last
    // and so overrides the top lid's minY, while the bottom lid's maxY stays in force.
    IrisRange range = layout_.iris->range;
    if (poseOf(brow_).lid == Lid::Top) range.minY = layout_.iris->minYAngry;
    if (poseOf(brow_).lid == Lid::Bot) range.maxY = layout_.iris->maxYSad;
    if (widensEye(mouth_)) range.minY = layout_.iris->minYSurprised;
    return range;
}

/// The girl's eye opens wider with a frightened mouth; the captain's follows his lids only.
bool HeroFace::mouthMovesIris() const {
    return layout_.iris && layout_.iris->minYSurprised != layout_.iris->range.minY;
}

/// Only the profile that shows, and only when its face has just changed: a hidden one gets a fresh glance when shown.
void HeroFace::limitIris() {
    if (!iris_ || posture_.parentChar.activeSide() != posture_.side) return;
    const IrisRange range = irisRange();
    iris_->y = std::clamp(iris_->y, range.minY, range.maxY);
}

// Each glance sets the timer for the next one with empty parameters, so a forced height holds for
// a single glance.
void HeroFace::animIris(const GlanceParams& params) {
    if (!isLive(iris_)) return;
    Runtime& runtime = posture_.runtime();
    const double holdMs = glanceHoldMs(kGlanceTimes, params, posture_.parentChar.irisSpeed, runtime.random());
    iris_->setPosition(glanceTarget(irisRange(), params.forceY, runtime.random()));
    iris_->myTimer = runtime.timers().after(holdMs, [this] { animIris({}); });
}

void HeroFace::stopAnimIris() {
    if (iris_) iris_->myTimer.cancel();
}

}  // namespace romp
