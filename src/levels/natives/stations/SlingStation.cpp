/*
 * Runs a shooting puzzle as a state machine. init() sets the natives to their poses, a tap arms
 * the sling and sends the pirates to the firing spot, and the girl's arrival there lets
 * checkFrame() update the shooting. Collisions come back through callbacks to nativeHit(), which
 * can end in complete() or in nativesCatchPirates(); checkFrame() also starts a catch when the
 * girl crosses the row's line before a threatening native. After a catch endCatch() puts the
 * pirates back to the right, and a new init() is needed before the puzzle can be played again.
 * Because callbacks may come late, several steps check state_ first.
 */
#include "levels/natives/stations/SlingStation.h"

#include "characters/Characters.h"
#include "characters/actions/moving.h"
#include "characters/actions/natives.h"
#include "characters/sounds/CharacterSounds.h"
#include "game/HelpHand.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/following.h"
#include "levelkits/walking/invisibles.h"
#include "toolkit/common.h"
#include "toolkit/widgets/buttons.h"

namespace romp::natives {
namespace {

using Sheet = Decor::Sheet;

// Multiplies trunkScale for the crown: a trunkScale of 0.7 gives a crown factor of 1.
constexpr double kCrownScale = 10.0 / 7;
constexpr double kTapBelowCrown = 250;
// Taken off both the height and the width of the tap area, before the row's extra width is added.
constexpr double kTapShrink = 100;
// A watching native on his way back counts as aware this far before he crosses the left edge of
// the screen.
constexpr double kAwareBeforeScreen = 100;
constexpr double kSlingEndMs = 2000;
constexpr double kCatchFadeMs = 1000;
// Multiplied by the absolute scale of the piece: a scale of -0.8 gives a shadow of 0.88 by 0.56.
constexpr Point kDecorShadowScale{1.1, 0.7};

}  // namespace

// The back group is filled in drawing order: palms and decor, the guards who belong behind the
// coconuts, the coconuts, the other guards, and last the highlights. Moving a step changes what
// covers what. The row is kept by reference, and so are its guards, so it must outlive the
// station.
SlingStation::SlingStation(Jungle& jungle, Natives& natives, Shooting& shooting, const SlingRow& row)
    : Station(jungle, row.centerX), natives_(natives), shooting_(shooting), row_(row) {
    createDecor(*jungle.frontGroup, row.frontDecor);
    for (const Palm& palm : row.palms)
        createPalm(palm);
    createDecor(*jungle.backGroup, row.backDecor);
    for (const Guard& guard : row.guards)
        members_.emplace_back(Member{guard, natives[guard.id]});
    for (Member& member : members_)
        if (!member.guard.isInFrontOfCoconut) placeGuard(member);
    for (const Nut& nut : row.coconuts) {
        Coconut& coconut =
            coconuts_.emplace_back(jungle, *jungle.backGroup, nut.at + Point{row.centerX, 0}, nut.rotation);
        coconut.myNative = &natives[nut.native];
    }
    for (Member& member : members_)
        if (member.guard.isInFrontOfCoconut) placeGuard(member);
    // One highlight for each coconut and in the same order, because startHighlight() pairs the two
    // by index.
    for (const Coconut& coconut : coconuts_)
        highlights_.emplace_back(*jungle.backGroup, HighlightParams{.x = coconut.home().x, .y = coconut.home().y});
}

void SlingStation::createDecor(Group& parent, std::span<const Decor> decor) {
    for (const Decor& piece : decor) {
        const Point at = piece.at + Point{centerX(), 0};
        if (piece.hasShadow) {
            const auto shadow = jungle_.sandShadow(parent, kDecorShadowScale * std::abs(piece.scale));
            shadow->setPosition(at);
        }
        const ::romp::Sheet& sheet = piece.sheet == Sheet::Plants ? jungle_.plantsSheet : jungle_.nativesSheet;
        const auto image = sheet.createSingleObj(parent, piece.frame, at);
        // Anchored at its foot, the piece stands on the given point whatever its scale.
        image->anchorY = 1;
        // A negative scale mirrors the piece: -0.8 flips it sideways, while the absolute value on
        // the next line keeps it upright.
        image->xScale *= piece.scale;
        image->yScale *= std::abs(piece.scale);
        image->rotation = piece.rotation;
    }
}

// Trunk, crown and tap area share one group, so palm.scale sizes them together. The sign of
// trunkScale mirrors trunk and crown alike.
void SlingStation::createPalm(const Palm& palm) {
    const auto group = jungle_.backGroup->addGroup(palm.at + Point{centerX(), 0});
    group->scale(palm.scale);
    const CommonGraphics& graphics = jungle_.level.graphics;
    const auto trunk = graphics.getCommonGraphic(*group, "tree_body");
    trunk->anchorY = 1;
    trunk->xScale *= palm.trunkScale;
    trunk->yScale *= std::abs(palm.trunkScale);
    const auto crown = graphics.getCommonGraphic(*group, "tree_top", palm.crown);
    crown->anchorY = 1;
    crown->xScale *= palm.trunkScale * kCrownScale;
    crown->yScale *= std::abs(palm.trunkScale) * kCrownScale;
    if (palm.hasTapArea) {
        const double height = common::hs(crown) - kTapShrink;
        // An invisible rectangle takes the taps: its alpha is 0, and isHitTestable is what still
        // lets it be touched. Its foot lies 250 below the crown's point, so with a height of 400
        // it reaches from 250 below that point to 150 above it.
        tapArea_ =
            Owned<DisplayObject>(common::createButton(*group, {.rect = true,
                                                               .x = palm.crown.x,
                                                               .y = palm.crown.y + kTapBelowCrown,
                                                               .w = common::ws(crown) - kTapShrink + palm.tapExtraWidth,
                                                               .h = height,
                                                               .alpha = 0,
                                                               .anchorY = 1,
                                                               .isHitTestable = true}));
        tapArea_->myName = "palmCrown";
        // The station keeps a single tapArea_, whose listener complete() removes, so a row is
        // expected to mark one palm as tappable.
        onTapped(*tapArea_, [this] { onPuzzleTap(); });
    }
    scenery_.emplace_back(group);
}

// Puts all postures of the native at the same spot, not just the shown one, so that a later change
// of posture does not make him jump.
void SlingStation::placeGuard(Member& member) {
    const Guard& guard = member.guard;
    Native& native = member.native;
    native.canBeOutOfScreen = guard.canBeOutOfScreen;
    native.nextWalkDir = guard.firstLeg;
    native.character.walkSpeed = guard.speed;
    for (const auto& posture : native.character.postures()) {
        jungle_.backGroup->insert(posture->group);
        posture->group->setPosition(guard.at + Point{centerX(), 0});
    }
    native.shown().group->isVisible = true;
}

// Runs again on each entry until the station is completed, so it has to undo what an earlier
// attempt left behind, such as knocked-out targets. It is also the way out of NativesCatchPirates.
void SlingStation::init() {
    state_ = State::Init;
    for (Member& member : members_) {
        Character& character = member.native.character;
        // Shown resets the shadow of the active posture, All those of every posture, and any other
        // value leaves them as they are. A posture may have no shadow.
        if (row_.shadowReset == ShadowReset::Shown) {
            if (auto& shadow = character.getActive().shadow) shadow->reset();
        } else if (row_.shadowReset == ShadowReset::All) {
            for (const auto& posture : character.postures())
                if (posture->shadow) posture->shadow->reset();
        }
    }
    // The targets are woken before the poses start, because nativeWalk() asks isOut() when it
    // decides whom to make solid.
    for (Member& member : members_) {
        Native& native = member.native;
        if (!member.guard.isTarget) continue;
        natives_.clearSleep(native);
        native.character.isNeutralized = false;
        native.setSensor(false);
    }
    for (Member& member : members_) {
        Character& character = member.native.character;
        switch (member.guard.pose) {
            case Pose::Sit: nativeSit(character); break;
            case Pose::StandFront: nativeStandFront(character); break;
            case Pose::Walk:
                if (member.guard.alwaysAware) member.native.isAware = true;
                nativeWalk(member);
                break;
        }
    }
    // In other rows the coconuts stay as the last attempt left them.
    if (row_.resetsCoconuts) {
        for (Coconut& coconut : coconuts_)
            coconut.reset();
    }
    resetPointing();
}

// Walks one leg of the guard's patrol and, after a pause at its end, calls itself for the way
// back. The patrol has no end of its own. To stop it for certain, stop the walk and cancel the
// pause, since the native may be in either phase.
void SlingStation::nativeWalk(Member& member) {
    Native& native = member.native;
    const Guard& guard = member.guard;
    const Side leg = native.nextWalkDir;
    // Ends are offsets from the station's centre, unless the left one is counted from the left
    // edge of a centred screen: with a screen 1200 wide and a leftEnd of -150, the target lies 750
    // left of the centre.
    const double leftEnd = guard.isLeftEndFromEdge ? -jungle_.screen.screenW / 2 + guard.leftEnd : guard.leftEnd;
    const double target = centerX() + (leg == Side::Right ? guard.rightEnd : leftEnd);
    // Turned round before the walk starts, so that the next call takes the other leg.
    native.nextWalkDir = leg == Side::Right ? Side::Left : Side::Right;
    const double pauseMs = leg == Side::Right ? guard.pauseAfterRight : guard.pauseAfterLeft;
    walk(native.character,
         {.toPoint = target, .isSecondNative = guard.isSecondNative, .onComplete = [this, &member, pauseMs](Posture&) {
              // Kept in the native's pause so that a hit, a catch or the completion can cancel it.
              member.native.pause = jungle_.runtime.timers().after(pauseMs, [this, &member] { nativeWalk(member); });
          }});
    // The one whom the coconut must hit is solid, whoever walks.
    for (Member& other : members_)
        if (other.guard.isTarget && !other.native.isOut()) other.native.setSensor(false);
    native.shown().setExpression();
}

// The side he faces matters as much as his place. With the centre at 3000 and a screen 1200 wide,
// the edge is at 2400: facing left he loses sight below 2400, facing right he regains it from 2300
// on. Elsewhere isAware stays as it was.
void SlingStation::updateAwareness(Member& member) {
    if (!member.guard.watches) return;
    const Posture& posture = member.native.shown();
    const double edge = centerX() - jungle_.screen.screenW / 2;
    const double x = posture.group->x;
    if (posture.side == Side::Left && x < edge) member.native.isAware = false;
    if (posture.side == Side::Right && x >= edge - kAwareBeforeScreen) member.native.isAware = true;
}

// One who is not a target counts as awake, and one who does not watch counts as seeing. So a
// watching target who is unaware is no threat, while a target who does not watch is one until he
// is out.
bool SlingStation::isThreat(const Member& member) const {
    const bool isAwake = !member.guard.isTarget || !member.native.isOut();
    const bool sees = !member.guard.watches || member.native.isAware;
    return isAwake && sees;
}

// The native given in `except` is passed over, so that the one just struck does not count; null
// passes over nobody.
bool SlingStation::isAnyThreat(const Native* except) const {
    return std::ranges::any_of(members_,
                               [&](const Member& member) { return &member.native != except && isThreat(member); });
}

// Collisions name the group of a posture, so the postures not shown are searched as well. Null
// means that the object belongs to no member of this station.
SlingStation::Member* SlingStation::memberOf(const DisplayObject& postureGroup) {
    for (Member& member : members_) {
        for (const auto& posture : member.native.character.postures())
            if (posture->group.get() == &postureGroup) return &member;
    }
    return nullptr;
}

// The native must be the myNative of some coconut, since the result of the search is dereferenced
// directly. Of two coconuts with the same native the first is returned.
Coconut& SlingStation::coconutOf(const Native& native) {
    return *std::ranges::find(coconuts_, &native, &Coconut::myNative);
}

// Taps are switched off at once, so a second tap cannot arm the shot again. Stations::update()
// switches them on when the station is back in Init.
void SlingStation::onPuzzleTap() {
    if (!tapEnabled) return;
    tapEnabled = false;
    stopHighlight();
    std::vector<Native*> alarmed;
    for (Member& member : members_)
        alarmed.push_back(&member.native);
    shooting_.arm(std::move(alarmed));
    for (Coconut& coconut : coconuts_) {
        // The callbacks hold `this` and a reference to the coconut, so both must stay where they
        // are for as long as the sling may call back.
        TargetParams target{.target = coconut.obj(),
                            .params = coconut.body(),
                            .initX = coconut.home().x,
                            .initY = coconut.home().y,
                            .initRot = coconut.homeRotation(),
                            .targetHitCompleteFunc = [this, &coconut] { onCoconutHit(coconut); },
                            .targetFadeOutCompleteFunc = [this, &coconut] { onCoconutGone(coconut); },
                            .collisionObjectCompleteFunc =
                                [this, &coconut](DisplayObject& other) {
                                    if (Member* member = memberOf(other)) nativeHit(*member, coconut);
                                }};
        if (row_.fadeOutDelay) target.fadeOutDelay = *row_.fadeOutDelay;
        // A coconut can strike any target of the station, not just its own native. Those who are
        // not targets are left out of the collisions.
        for (Member& member : members_) {
            if (!member.guard.isTarget) continue;
            for (const auto& posture : member.native.character.postures())
                target.collisionObjects.push_back(posture->group);
        }
        shooting_.sling().initTarget(target);
    }
    positionCharacters();
}

// Walking is locked until the girl arrives and activateSling() unlocks it. The dufus walks at the
// same time, but nothing waits for him.
void SlingStation::positionCharacters() {
    state_ = State::PositionCharacters;
    jungle_.walkEnabled = false;
    const double spot = centerX() + row_.slingSpot;
    girl_.moveCharacter({.xTarget = spot, .forceMove = Gait::Walk, .accuracy = row_.girlAccuracy, .onComplete = [this] {
                             girl_.turn(Side::Left);
                             activateSling();
                         }});
    dufus_.moveCharacter(
        {.xTarget = spot + 200, .forceMove = Gait::Walk, .onComplete = [this] { dufus_.turn(Side::Left); }});
}

void SlingStation::activateSling() {
    // A catch may have begun while the girl was on her way; without this check her arrival would
    // bring out the sling in the middle of it.
    if (state_ != State::PositionCharacters) return;
    state_ = State::ActivateSling;
    jungle_.walkEnabled = true;
    shooting_.activateLauncher(row_.isFirst);
}

// Walking off gives up the aiming. Back in Init the station is waiting again, so
// Stations::update() restores the taps and the highlights.
void SlingStation::onTouchWalk() {
    if (state_ != State::ActivateSling) return;
    state_ = State::Init;
    shooting_.lowerSling();
}

void SlingStation::onCoconutHit(Coconut& coconut) {
    coconut.fall();
    CharacterSounds& sounds = jungle_.level.characters().sounds();
    for (const std::string_view id : {"native_suspects1", "native_suspects2", "native_suspects3"})
        sounds.stopSoundFromCharTable(id);
    // A native shown from the front looks up once at the falling coconut; one shown from the side
    // does not.
    if (coconut.myNative && !coconut.myNative->isSide()) {
        coconut.myNative->shown().lookAnim({.irisAt = LookParams::kUp, .singleCall = true});
    }
}

void SlingStation::onCoconutGone(Coconut& coconut) {
    coconut.forget();
    if (jungle_.curStation != this) return;
    // A coconut that is gone while its native is still up counts as a miss. Nothing is counted
    // once another station, or none, is current.
    if (coconut.myNative ? !coconut.myNative->isOut() : !isCompleted()) ++jungle_.missCount;
}

// Settles a collision between a coconut and a native. Hits during a catch are ignored, and so are
// further hits on one who is already out, so a knockout is handled once.
void SlingStation::nativeHit(Member& member, Coconut& coconut) {
    if (state_ == State::NativesCatchPirates) return;
    if (!member.guard.isTarget || member.native.isOut()) return;
    Native& native = member.native;
    // A walker struck during his pause would otherwise set off on his next leg.
    native.pause.cancel();
    natives_.knockOut(native, *coconut.obj());
    switch (member.guard.pose) {
        case Pose::Sit: nativeHitHeadSit(native.character); break;
        case Pose::StandFront: nativeHitHeadStandFront(native.character); break;
        case Pose::Walk: nativeHitHeadSide(native.character, {.hitType = row_.sideHitType}); break;
    }
    // Anyone else who is awake and sees gives the pirates away, even though the hit itself
    // succeeded. The miss is counted here because onCoconutGone() does not count a coconut whose
    // native is out.
    if (isAnyThreat(&native)) {
        shooting_.lowerSling();
        shooting_.sling().destroyInProgress();
        nativesCatchPirates();
        ++jungle_.missCount;
        return;
    }
    // The coconut taken out of play is the struck native's own, which need not be the one that hit
    // him: if the coconut of A falls on B, that of B is marked dead.
    if (coconuts_.size() > 1) shooting_.sling().setTargetDead(coconutOf(native).obj());
    const bool areAllOut =
        std::ranges::all_of(members_, [](const Member& m) { return !m.guard.isTarget || m.native.isOut(); });
    if (!areAllOut) return;
    // One who cannot be knocked out walks off for good.
    for (Member& other : members_) {
        if (other.guard.isTarget) continue;
        other.native.pause.cancel();
        if (other.native.character.isWalking(true)) stopWalk(other.native.character);
        other.native.shown().group->isVisible = false;
    }
    if (state_ != State::Completed) complete();
}

// The state is set first, so that a late arrival at the sling or a late hit returns early and
// checkFrame() does not start a second catch.
void SlingStation::nativesCatchPirates() {
    state_ = State::NativesCatchPirates;
    jungle_.walkEnabled = false;
    tapEnabled = false;
    stopHint();
    shooting_.piratesRunAway();
    for (Member& member : members_) {
        if (member.guard.pose != Pose::Walk) continue;
        // Walkers must stand still before they attack: this stops one who is under way, and the
        // cancel below one who is waiting between two legs.
        if (member.native.character.isWalking(true)) stopWalk(member.native.character);
        member.native.pause.cancel();
    }
    std::vector<Member*> attackers;
    for (const std::string_view id : row_.attackOrder) {
        // An id in attackOrder must belong to a member, since the result of the search is
        // dereferenced directly.
        Member& member = *std::ranges::find(members_, id, [](const Member& m) { return m.guard.id; });
        if (isThreat(member)) attackers.push_back(&member);
    }
    // Without an attacker no animation would finish to call endCatch(), and walking would stay
    // locked.
    if (attackers.empty()) return endCatch();
    for (Member* attacker : attackers) {
        // Only the last attacker in the row's order carries the callback, so endCatch() runs once
        // however many attack.
        const PostureCallback onComplete =
            attacker == attackers.back() ? PostureCallback([this](Posture&) { endCatch(); }) : PostureCallback();
        Character& character = attacker->native.character;
        switch (attacker->guard.pose) {
            case Pose::Sit: nativeAttackSit(character, onComplete); break;
            case Pose::StandFront: nativeAttackFront(character, onComplete); break;
            case Pose::Walk:
                character.setActive(Side::Right);
                nativeAttackSide(character, {.side = Side::Right, .onComplete = onComplete});
                break;
        }
    }
}

// Moves pirates and camera while the curtain hides the scene, so that the jump is not seen.
// Walking is unlocked when the curtain has opened again.
void SlingStation::endCatch() {
    fade_ = jungle_.curtain->hide({.onComplete = [this] {
        girl_.character.setExpression();
        dufus_.character.setExpression();
        CharacterSounds& sounds = jungle_.level.characters().sounds();
        for (const std::string_view id : {"native_sleeps", "native_scream1", "native_scream2", "native_scream3"})
            sounds.stopSoundFromCharTable(id, kCatchFadeMs);
        if (row_.endsSlingAtCatch) {
            shooting_.sling().destroy({.method = DestroyMethod::FadeOut, .excludeGround = true});
            for (Coconut& coconut : coconuts_)
                shooting_.sling().setTargetAlive(coconut.obj());
        }
        // One screen width from the centre is beyond the reach in Stations::findStation() on a
        // screen wider than 400: at 1200 the reach is 800. The station thus stops being current,
        // and walking back enters it anew through init().
        const double girlX = centerX() + jungle_.screen.screenW;
        for (auto [walker, x] : {std::pair{&girl_, girlX}, std::pair{&dufus_, girlX + kSpaceFromLeader}}) {
            walker->dropErrand();
            walker->turn(Side::Left);
            for (const auto& posture : walker->character.postures())
                posture->group->x = x;
        }
        jungle_.camera.jumpTo(girl_.shown());
        jungle_.cameraMode = CameraMode::CharacterLeft;
        fade_ = jungle_.curtain->show({.onComplete = [this] { jungle_.walkEnabled = true; }});
    }});
}

// Completed is final, as Stations::enter() does not call init() on a completed station.
void SlingStation::complete() {
    state_ = State::Completed;
    common::removeTapListener(tapArea_.ref());
    shooting_.lowerSling();
    stopHint();
    shooting_.sling().destroyInProgress();
    for (Member& member : members_)
        member.native.pause.cancel();
    shooting_.endLater(kSlingEndMs);
}

void SlingStation::startHighlight(HighlightReason reason) {
    // Stations::update() has just enabled the taps when it asks periodically. They are withdrawn
    // here while a shot is under way, so the same request comes again at its next check.
    if (reason == HighlightReason::Periodic && isShotUnderWay()) {
        tapEnabled = false;
        return;
    }
    const Coconut* hinted = nullptr;
    for (size_t i = 0; i < coconuts_.size(); ++i) {
        const Coconut& coconut = coconuts_[i];
        // Coconuts whose native is out need no more shooting. The first of the others is the one
        // the hint points to.
        if (coconut.myNative && coconut.myNative->isOut()) continue;
        highlights_[i].show();
        if (!hinted) hinted = &coconut;
    }
    // The request may be repeated while a hint is active, which must not start it afresh.
    if (!hinted || isHintActive()) return;
    HelpParams hint{.x = hinted->home().x, .y = hinted->home().y};
    if (row_.isFirst) {
        hint.firstDelay = 3000;
        hint.delay = 6000;
    }
    startHint(hint);
}

// Besides a launched shot, a coconut that the sling reports as hit counts too, unless its native
// is already out.
bool SlingStation::isShotUnderWay() const {
    if (shooting_.isLaunched()) return true;
    return std::ranges::any_of(coconuts_, [this](const Coconut& coconut) {
        return !(coconut.myNative && coconut.myNative->isOut()) && shooting_.sling().isHit(coconut.obj());
    });
}

void SlingStation::stopHighlight() {
    for (Highlight& highlight : highlights_)
        highlight.hide();
    stopHint();
}

void SlingStation::checkFrame(int frameCount) {
    if (state_ == State::ActivateSling) shooting_.update();
    // At most one of the three happens in a check: a catch goes before a miss, and a miss before
    // idle pointing. As 40 is a multiple of 5, the pointing test can hold inside this one.
    if (state_ != State::NativesCatchPirates && frameCount % 5 == 0) {
        const Coconut* left = coconuts_.size() > 1 ? &coconuts_[1] : nullptr;
        // With the centre at 3000 and a catchLine of 100, the girl is caught from 3100 leftwards.
        if (!isCompleted() && isAnyThreat() && girl_.x() <= centerX() + row_.catchLine) {
            nativesCatchPirates();
        } else if (shooting_.isShotMissed(left, coconuts_.front())) {
            shooting_.reactToMiss();
        } else if (frameCount % 40 == 0) {
            idlePoint();
        }
    }
    // Done every frame, even during a catch, since the checks above rely on isAware being up to
    // date.
    if (!isCompleted()) {
        for (Member& member : members_)
            updateAwareness(member);
    }
}

}  // namespace romp::natives
