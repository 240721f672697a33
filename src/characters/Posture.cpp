/*
 * Builds one view of a character and passes its requests on. The constructor makes a hidden group,
 * dresses it from a rig layout, and then adds the face and the shadow, which need the finished
 * body. Animation calls go to the cast's shared player and expressions to the face. Arm limits are
 * the exception in lifetime: they are set on the arms here, but the character holds the undo that
 * lifts them.
 */
#include "characters/Posture.h"

#include <algorithm>

#include "characters/Characters.h"
#include "characters/rigs/BinocularHand.h"
#include "characters/rigs/RigArt.h"
#include "characters/rigs/rigBuilder.h"
#include "characters/rigs/rigs.h"
#include "characters/sling/SlingHand.h"
#include "platform/Runtime.h"
#include "toolkit/common/debugAids.h"
#include "toolkit/common/geometry.h"
#include "toolkit/common/ordering.h"

namespace romp {
namespace {

constexpr Point kShadowSize{592, 120};  // rig units
// Both ends are equal, which leaves a limited elbow the single angle of -20.
constexpr RotationLimit kRelaxedElbow{-20, -20};
constexpr double kTestFaceMs = 3000;

RigLayout layoutFor(const Character& character, const PostureParams& params) {
    RigRequest request{params.side, params.from, params.subType, {params.graphicsSc}};
    if (!hasRig(character.type, request.side, request.subType)) {
        common::mOut(character.runtime(), "ERROR: in CH.create there is no such rig", nameOf(character.type),
                     nameOf(request.side), request.subType);
        // Only the request changes, so that a layout can still be built: a front native falls back
        // to the front view and anyone else to the right one, both with subtype 1. The posture
        // keeps the side it was asked for.
        request.side = character.type == CharacterType::NativeFront ? Side::Front : Side::Right;
        request.subType = 1;
    }
    return rigLayout(character.type, request);
}

}  // namespace

Posture::Posture(Character& character, const PostureParams& params)
    : parentChar(character),
      type(character.type),
      side(params.side),
      sign(params.side == Side::Left ? -1 : 1),
      absc(params.absc.value_or(params.sc)),
      graphicsSc(params.graphicsSc),
      skipRandomAnim(params.skipRandomAnim) {
    group = (params.insertTo ? *params.insertTo : character.runtime().stage()).addGroup(params.at);
    root_ = group;
    group->myName = nameOf(type);
    group->isVisible = false;
    // Only x carries the sign: a left posture with `sc` 0.5 gets -0.5 across and 0.5 down, which
    // mirrors it without turning it over.
    group->scale(params.sc * sign, params.sc);

    const RigLayout layout = layoutFor(character, params);
    const RigArt art(layout.sheet.empty() ? nullptr : &character.cast.sheet(layout.sheet), layout.folder);
    buildBody(*this, layout, art);
    face_ = buildFace(*this, layout, art);
    // `onlyTestFaces_` is still false here, so this first neutral face gets through even when the
    // tests ignore outside calls. It must stay before `startFaceTests`.
    setExpression();
    startFaceTests();
    initHeadY = headGr->y;
    sleepUp = layout.sleepUp;
    isFatNative = layout.isFatNative;
    if (!params.skipShadow) addShadow(params, layout.shadowParams.scale, layout.shadowParams.offset);
    if (type == CharacterType::NativeFront) {
        common::testPosition(character.cast.toolkit(), {.obj = arm(Limb::Right).obj});
    }
}

void Posture::addShadow(const PostureParams& params, Point scale, Point offset) {
    Ref<DisplayObject> picture = params.shadow;
    if (!picture) picture = parentChar.cast.commonGraphics().createShadowGraphic(*group, {.type = params.shadowType});
    group->insert(1, picture);
    picture->setPosition(offset);
    // An empty picture would mean dividing by zero, so it keeps its own scale. Otherwise the
    // picture is fitted to the rig: with `graphicsSc` 0.5, a layout scale of 1 and a picture 148
    // wide, the x factor is 592 * 0.5 / 148 = 2.
    if (common::ws(picture) > 0 && common::hs(picture) > 0) {
        picture->scale(kShadowSize.x * graphicsSc * scale.x / common::ws(picture),
                       kShadowSize.y * graphicsSc * scale.y / common::hs(picture));
    }
    shadow.emplace(picture);
}

AnimationPlayer& Posture::player() const {
    return parentChar.cast.player();
}

AnimAnswer Posture::initAnim(const AnimParams& params) {
    return player().initAnim(*this, params);
}

void Posture::stopAnim(StopAnimParams params) {
    player().stopAnim(*this, params);
}

void Posture::runAllOnComplete() {
    player().runAllOnComplete(*this);
}

AnimAnswer Posture::idleAnim(PostureCallback onComplete) {
    skipRandomAnim = false;
    return player().doRandomIdleAnim(*this, {.onComplete = std::move(onComplete)});
}

void Posture::setExpression(Expression expression, const ExprParams& params) {
    if (!onlyTestFaces_ || params.forTesting) face_->setExpression(expression, params);
}

void Posture::startFaceTests() {
    using enum CharacterType;
    // Natives leave before the switches are read, so their expressions are never filtered.
    if (type == NativeFront || type == NativeSide) return;
    const FaceTests& tests = parentChar.cast.faceTests;
    onlyTestFaces_ = tests.ignoreExternalCalls;
    if (onlyTestFaces_) runtime().log().report("WARNING: We are ignoring external calls to setExpression.");
    if (!tests.testExpressions) return;

    runtime().log().report("WARNING: We are testing expressions in c_" + std::string(nameOf(type)) +
                           ". Outside calls will be ignored.");
    // One posture starts the timer for the whole character; otherwise each side would pull the
    // face again.
    if (side != Side::Left) return;
    group->after(kTestFaceMs, [this] {
        // `forTesting` must be set, or `Posture::setExpression` would drop these faces too when
        // outside calls are ignored.
        if (type == Captain) parentChar.setExpression(Expression::Happy, {.forTesting = true});
        if (type == Girl) parentChar.setExpression(Expression::Laugh, {.side = ExprSide::Left, .forTesting = true});
    });
}

void Posture::renderHeadAboveTorso() {
    headNeckGr->toFront();
}

void Posture::renderHeadBelowTorso() {
    // The order matters: the arm goes to the back after the head and so ends up behind it. A front
    // posture has no far arm to move.
    headNeckGr->toBack();
    if (side != Side::Front) arm(farLimb(side))->toBack();
}

BinocularHand* Posture::binocular() const {
    // The cast gives null both for another kind of hand and for no hand at all.
    return dynamic_cast<BinocularHand*>(getCurHand(Limb::Right));
}

SlingObject* Posture::slingObject() const {
    // Looks the sling up by its type instead of taking the hand that shows, so the answer does not
    // hang on the current hand.
    auto* const hand = dynamic_cast<SlingHand*>(arm(Limb::Right).hands.find(HandType::Sling));
    return hand ? &hand->slingObject : nullptr;
}

// Replacing an animation runs the character's pending undo, so limits set before the new one
// starts would be lifted at once. The undo refers to the arm itself but copies the limits, which
// may be a temporary, as in `suitArmsTo`.
void Posture::restrictArmRotation(Limb armSide, const ArmLimits& limits) {
    if (side == Side::Front) return;
    Arm& limited = arm(armSide);
    if (limits.hand) limited.handGr.maxRotCustom = limits.hand;
    if (limits.bot) limited.botGr.maxRotCustom = limits.bot;
    // What an earlier call limited and this one does not stays limited.
    parentChar.setClearPrevAnim([&limited, limits] {
        if (limits.hand) limited.handGr.maxRotCustom.reset();
        if (limits.bot) limited.botGr.maxRotCustom.reset();
    });
}

// The captain's left arm is mirrored and has no hand; played as keyed, theirs would bend backwards with the hand
// folded onto the wrist.
void Posture::suitArmsTo(std::string_view reactionId) {
    if (type != CharacterType::Dufus && type != CharacterType::Granny) return;
    // A reaction listed for the character's own type was keyed for this rig and plays without
    // limits.
    if (std::ranges::count(reactionIdsOf(type), reactionId) > 0) return;
    restrictLeftArmRotation({.hand = RotationLimit::within(0), .bot = kRelaxedElbow});
}

void Posture::putClubInHand() {
    if (!club || !club->inHand) return;
    club->obj->setPosition(*club->inHand);
    club->obj->rotation = 90;
    // Moving the club into the hand's group changes its parent, which is what `clubInHand` goes
    // by; no separate flag needs keeping.
    arm(Limb::Left).handGr->insert(1, club->obj);
}

void Posture::putClubInBelt() {
    // A club without a place in the hand never leaves its first place, so there is nothing to put
    // back.
    if (!club || !club->inHand) return;
    club->obj->setPosition(club->inBelt);
    club->obj->rotation = club->beltRot;
    // Back in `bodyGr`, the club is ordered against the torso according to the side: before it on
    // a left posture, after it on the others.
    common::reorderGroup({.group = bodyGr.obj,
                          .objToInsert = club->obj,
                          .type = side == Side::Left ? common::Reorder::Bef : common::Reorder::Aft,
                          .objReference = torso,
                          .skipXY = true});
}

void Posture::toggleBurn(bool on) {
    face_->setHairBurned(on);
    // Hair and soot change together. Where `burns` is empty, only the face is told.
    for (const auto& soot : burns) {
        soot->isVisible = on;
    }
}

}  // namespace romp
