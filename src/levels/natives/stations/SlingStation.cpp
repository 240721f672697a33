#include "levels/natives/stations/SlingStation.h"

#include "characters/Characters.h"
#include "characters/actions/moving.h"
#include "characters/actions/natives.h"
#include "characters/sounds/CharacterSounds.h"
#include "game/HelpHand.h"
#include "graphics/CommonGraphics.h"
#include "levelkits/walking/following.h"
#include "levelkits/walking/invisibles.h"
#include "levels/natives/layout.h"
#include "toolkit/common.h"
#include "toolkit/widgets/buttons.h"

namespace romp::natives {
namespace {

using Sheet = Decor::Sheet;

constexpr double kCrownScale = 10.0 / 7;
constexpr double kTapBelowCrown = 250;
constexpr double kTapShrink = 100;
constexpr double kAwareBeforeScreen = 100;
constexpr double kSlingEndMs = 2000;
constexpr double kCatchFadeMs = 1000;
constexpr Point kDecorShadowScale{1.1, 0.7};

// Station 1: a native who sits on a rock under the palm.
constexpr Guard kGuards1[] = {{.id = "p1_1", .at = {-600, 290}, .pose = Pose::Sit}};
constexpr std::string_view kAttack1[] = {"p1_1"};
constexpr Nut kNuts1[] = {{{-590, -640}, 25, "p1_1"}};
constexpr Palm kPalms1[] = {
    {.at = {-560, 250}, .scale = 0.8, .trunkScale = -1, .crown = {-50, -984}, .hasTapArea = true}};
constexpr Decor kBack1[] = {{Sheet::Plants, "mossy_rock_6", {-600, 290}, 0.8, 0, true}};
constexpr Decor kFront1[] = {{Sheet::Plants, "plant_red1", {90, 500}, 0.8},
                             {Sheet::Plants, "mossy_rock_5", {60, 510}, 0.35, 0, true},
                             {Sheet::Natives, "mossy_rock_1", {190, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red2", {270, 505}, 0.9, 8},
                             {Sheet::Plants, "plant_green", {340, 500}, 1, -6}};

// Station 2: one standing guard.
constexpr Guard kGuards2[] = {{.id = "p2_1", .at = {-520, 285}}};
constexpr std::string_view kAttack2[] = {"p2_1"};
constexpr Nut kNuts2[] = {{{-495, -670}, 25, "p2_1"}};
constexpr Palm kPalms2[] = {{.at = {-550, 260}, .scale = 0.8, .crown = {44, -984}, .hasTapArea = true}};
constexpr Decor kBack2[] = {{Sheet::Plants, "plant_green", {-470, 262}, -1}};
constexpr Decor kFront2[] = {{Sheet::Plants, "plant_red3", {200, 505}},
                             {Sheet::Plants, "plant_red2", {300, 500}, 1.2},
                             {Sheet::Plants, "plant_tirq", {380, 502}, 1, 10},
                             {Sheet::Plants, "plant_green", {440, 500}}};

// Station 3: a guard under the palm, and another who walks off to the left and comes back.
constexpr Guard kGuards3[] = {{.id = "p3_1", .at = {-520, 295}},
                              {.id = "p3_2",
                               .at = {-750, 495},
                               .pose = Pose::Walk,
                               .isTarget = false,
                               .watches = true,
                               .canBeOutOfScreen = true,
                               .rightEnd = -200,
                               .leftEnd = -300,
                               .speed = 10,
                               .pauseAfterLeft = 5000}};
constexpr std::string_view kAttack3[] = {"p3_1", "p3_2"};
constexpr Nut kNuts3[] = {{{-550, -635}, -25, "p3_1"}};
constexpr Palm kPalms3[] = {{.at = {-550, 265}, .scale = 0.8, .crown = {44, -950}, .hasTapArea = true}};
constexpr Decor kBack3[] = {{Sheet::Plants, "mossy_rock_6", {-700, 268}, 0.6, 0, true},
                            {Sheet::Plants, "plant_tirq", {-470, 268}, 1.04, 20},
                            {Sheet::Plants, "plant_tirq", {-430, 270}, 0.9, 20}};
constexpr Decor kFront3[] = {{Sheet::Plants, "mossy_rock_5", {200, 510}, 0.35, 0, true},
                             {Sheet::Plants, "plant_red2", {280, 500}, 0.9},
                             {Sheet::Plants, "plant_red3", {330, 505}},
                             {Sheet::Plants, "plant_red2", {370, 500}}};

// Station 4: a guard who walks to and fro under the palm, and always keeps an eye on the pirates.
constexpr Guard kGuards4[] = {
    {.id = "p4_1", .at = {-800, 335}, .pose = Pose::Walk, .watches = true, .rightEnd = -250, .leftEnd = 150}};
constexpr std::string_view kAttack4[] = {"p4_1"};
constexpr Nut kNuts4[] = {{{-580, -675}, -25, "p4_1"}};
constexpr Palm kPalms4[] = {{.at = {-600, 265}, .trunkScale = 0.8, .crown = {44, -790}, .hasTapArea = true}};
constexpr Decor kBack4[] = {{Sheet::Plants, "mossy_rock_5", {-720, 272}, 0.5, 0, true},
                            {Sheet::Plants, "plant_black", {-520, 268}, 0.7}};
constexpr Decor kFront4[] = {{Sheet::Plants, "plant_black", {170, 505}, 0.7},
                             {Sheet::Natives, "mossy_rock_1", {250, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red1", {314, 500}, 0.8},
                             {Sheet::Plants, "plant_red2", {389, 500}},
                             {Sheet::Plants, "plant_yellow", {450, 502}, 0.8, -8}};

// Station 5: two walkers. The near one must be knocked out while the far one is away, and then the far one.
constexpr Guard kGuards5[] = {{.id = "p5_1",
                               .at = {-950, 345},
                               .pose = Pose::Walk,
                               .watches = true,
                               .canBeOutOfScreen = true,
                               .rightEnd = -860,
                               .leftEnd = -300,
                               .firstLeg = Side::Left},
                              {.id = "p5_2",
                               .at = {0, 340},
                               .pose = Pose::Walk,
                               .alwaysAware = true,
                               .isSecondNative = true,
                               .rightEnd = -140,
                               .leftEnd = -320,
                               .isLeftEndFromEdge = false,
                               .firstLeg = Side::Left}};
constexpr std::string_view kAttack5[] = {"p5_2", "p5_1"};
constexpr Nut kNuts5[] = {{{-135, -650}, -25, "p5_2"}, {{-828, -665}, 25, "p5_1"}};
constexpr Palm kPalms5[] = {
    {.at = {-800, 265}, .trunkScale = -0.8, .crown = {-40, -790}, .hasTapArea = true, .tapExtraWidth = 1000},
    {.at = {-100, 300}, .trunkScale = -0.8, .crown = {-40, -790}}};
constexpr Decor kBack5[] = {{Sheet::Plants, "plant_black", {-880, 268}, 0.8},
                            {Sheet::Plants, "plant_red1", {-740, 268}, 0.8},
                            {Sheet::Plants, "plant_green", {-700, 270}},
                            {Sheet::Plants, "plant_black", {-170, 303}, 0.7},
                            {Sheet::Plants, "plant_red3", {-50, 303}, 0.8}};
constexpr Decor kFront5[] = {{Sheet::Plants, "plant_red1", {250, 500}, 0.8},
                             {Sheet::Natives, "mossy_rock_1", {330, 500}, 0.72, 0, true},
                             {Sheet::Plants, "plant_red2", {410, 500}},
                             {Sheet::Plants, "plant_green", {470, 502}}};

constexpr SlingRow kRows[] = {
    {.id = 1,
     .centerX = 35000,
     .guards = kGuards1,
     .attackOrder = kAttack1,
     .coconuts = kNuts1,
     .palms = kPalms1,
     .backDecor = kBack1,
     .frontDecor = kFront1,
     .catchLine = 30,
     .slingSpot = 660,
     .fadeOutDelay = 2500,
     .isFirst = true},
    {.id = 2,
     .centerX = 30000,
     .guards = kGuards2,
     .attackOrder = kAttack2,
     .coconuts = kNuts2,
     .palms = kPalms2,
     .backDecor = kBack2,
     .frontDecor = kFront2,
     .catchLine = 200,
     .slingSpot = 620,
     .fadeOutDelay = 2500},
    {.id = 3,
     .centerX = 25000,
     .guards = kGuards3,
     .attackOrder = kAttack3,
     .coconuts = kNuts3,
     .palms = kPalms3,
     .backDecor = kBack3,
     .frontDecor = kFront3,
     .catchLine = 100,
     .slingSpot = 690,
     .fadeOutDelay = 1500,
     .endsSlingAtCatch = true,
     .resetsCoconuts = true},
    {.id = 4,
     .centerX = 20000,
     .guards = kGuards4,
     .attackOrder = kAttack4,
     .coconuts = kNuts4,
     .palms = kPalms4,
     .backDecor = kBack4,
     .frontDecor = kFront4,
     .catchLine = 50,
     .slingSpot = 659,
     .resetsCoconuts = true},
    {.id = 5,
     .centerX = 15000,
     .guards = kGuards5,
     .attackOrder = kAttack5,
     .coconuts = kNuts5,
     .palms = kPalms5,
     .backDecor = kBack5,
     .frontDecor = kFront5,
     .catchLine = 320,
     .slingSpot = 780,
     .girlAccuracy = 5,
     .sideHitType = 2,
     .endsSlingAtCatch = true,
     .resetsCoconuts = true},
};

}  // namespace

std::span<const SlingRow> slingRows() {
    return kRows;
}

SlingStation::SlingStation(Jungle& jungle, Natives& natives, Shooting& shooting, const SlingRow& row)
    : Station(jungle, row.centerX), natives_(natives), shooting_(shooting), row_(row) {
    createDecor(*jungle.frontGroup, row.frontDecor);
    for (const Palm& palm : row.palms)
        createPalm(palm);
    createDecor(*jungle.backGroup, row.backDecor);
    for (const Guard& guard : row.guards) {
        Member& member = members_.emplace_back(Member{guard, natives[guard.id]});
        placeGuard(member);
    }
    for (const Nut& nut : row.coconuts) {
        Coconut& coconut =
            coconuts_.emplace_back(jungle, *jungle.backGroup, nut.at + Point{row.centerX, 0}, nut.rotation);
        coconut.myNative = &natives[nut.native];
    }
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
        image->anchorY = 1;
        image->xScale *= piece.scale;
        image->yScale *= std::abs(piece.scale);
        image->rotation = piece.rotation;
    }
}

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
        onTapped(*tapArea_, [this] { onPuzzleTap(); });
    }
    scenery_.emplace_back(group);
}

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

void SlingStation::init() {
    state_ = State::Init;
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
    if (row_.resetsCoconuts) {
        for (Coconut& coconut : coconuts_)
            coconut.reset();
    }
    resetPointing();
}

void SlingStation::nativeWalk(Member& member) {
    Native& native = member.native;
    const Guard& guard = member.guard;
    const Side leg = native.nextWalkDir;
    const double leftEnd = guard.isLeftEndFromEdge ? -jungle_.screen.screenW / 2 + guard.leftEnd : guard.leftEnd;
    const double target = centerX() + (leg == Side::Right ? guard.rightEnd : leftEnd);
    native.nextWalkDir = leg == Side::Right ? Side::Left : Side::Right;
    const double pauseMs = leg == Side::Right ? guard.pauseAfterRight : guard.pauseAfterLeft;
    walk(native.character,
         {.toPoint = target, .isSecondNative = guard.isSecondNative, .onComplete = [this, &member, pauseMs](Posture&) {
              member.native.pause = jungle_.runtime.timers().after(pauseMs, [this, &member] { nativeWalk(member); });
          }});
    // The one whom the coconut must hit is solid, whoever walks.
    for (Member& other : members_)
        if (other.guard.isTarget && !other.native.isOut()) other.native.setSensor(false);
    native.shown().setExpression();
}

void SlingStation::updateAwareness(Member& member) {
    if (!member.guard.watches) return;
    const Posture& posture = member.native.shown();
    const double edge = centerX() - jungle_.screen.screenW / 2;
    const double x = posture.group->x;
    if (posture.side == Side::Left && x < edge) member.native.isAware = false;
    if (posture.side == Side::Right && x >= edge - kAwareBeforeScreen) member.native.isAware = true;
}

bool SlingStation::isThreat(const Member& member) const {
    const bool isAwake = !member.guard.isTarget || !member.native.isOut();
    const bool sees = !member.guard.watches || member.native.isAware;
    return isAwake && sees;
}

bool SlingStation::isAnyThreat(const Native* except) const {
    return std::ranges::any_of(members_,
                               [&](const Member& member) { return &member.native != except && isThreat(member); });
}

SlingStation::Member* SlingStation::memberOf(const DisplayObject& postureGroup) {
    for (Member& member : members_) {
        for (const auto& posture : member.native.character.postures())
            if (posture->group.get() == &postureGroup) return &member;
    }
    return nullptr;
}

Coconut& SlingStation::coconutOf(const Native& native) {
    return *std::ranges::find(coconuts_, &native, &Coconut::myNative);
}

void SlingStation::onPuzzleTap() {
    if (!tapEnabled) return;
    tapEnabled = false;
    stopHighlight();
    std::vector<Native*> alarmed;
    for (Member& member : members_)
        alarmed.push_back(&member.native);
    shooting_.arm(std::move(alarmed));
    for (Coconut& coconut : coconuts_) {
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
        for (Member& member : members_) {
            if (!member.guard.isTarget) continue;
            for (const auto& posture : member.native.character.postures())
                target.collisionObjects.push_back(posture->group);
        }
        shooting_.sling().initTarget(target);
    }
    positionCharacters();
}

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
    if (state_ != State::PositionCharacters) return;
    state_ = State::ActivateSling;
    jungle_.walkEnabled = true;
    shooting_.activateLauncher(row_.isFirst);
}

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
    if (coconut.myNative && !coconut.myNative->isSide()) {
        coconut.myNative->shown().lookAnim({.irisAt = LookParams::kUp, .singleCall = true});
    }
}

void SlingStation::onCoconutGone(Coconut& coconut) {
    coconut.forget();
    if (jungle_.curStation != this) return;
    if (coconut.myNative ? !coconut.myNative->isOut() : !isCompleted()) ++jungle_.missCount;
}

void SlingStation::nativeHit(Member& member, Coconut& coconut) {
    if (state_ == State::NativesCatchPirates) return;
    if (!member.guard.isTarget || member.native.isOut()) return;
    Native& native = member.native;
    native.pause.cancel();
    natives_.knockOut(native, *coconut.obj());
    switch (member.guard.pose) {
        case Pose::Sit: nativeHitHeadSit(native.character); break;
        case Pose::StandFront: nativeHitHeadStandFront(native.character); break;
        case Pose::Walk: nativeHitHeadSide(native.character, {.hitType = row_.sideHitType}); break;
    }
    if (isAnyThreat(&native)) {
        shooting_.lowerSling();
        shooting_.sling().destroyInProgress();
        nativesCatchPirates();
        ++jungle_.missCount;
        return;
    }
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

void SlingStation::nativesCatchPirates() {
    state_ = State::NativesCatchPirates;
    jungle_.walkEnabled = false;
    tapEnabled = false;
    stopHint();
    shooting_.piratesRunAway();
    for (Member& member : members_) {
        if (member.guard.pose != Pose::Walk) continue;
        if (member.native.character.isWalking(true)) stopWalk(member.native.character);
        member.native.pause.cancel();
    }
    std::vector<Member*> attackers;
    for (const std::string_view id : row_.attackOrder) {
        Member& member = *std::ranges::find(members_, id, [](const Member& m) { return m.guard.id; });
        if (isThreat(member)) attackers.push_back(&member);
    }
    if (attackers.empty()) return endCatch();
    for (Member* attacker : attackers) {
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

void SlingStation::endCatch() {
    jungle_.curtain->hideContent({.onComplete = [this] {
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
        const double girlX = centerX() + jungle_.screen.screenW;
        for (auto [walker, x] : {std::pair{&girl_, girlX}, std::pair{&dufus_, girlX + kSpaceFromLeader}}) {
            walker->dropErrand();
            walker->turn(Side::Left);
            for (const auto& posture : walker->character.postures())
                posture->group->x = x;
        }
        jungle_.camera.jumpTo(girl_.shown());
        jungle_.cameraMode = CameraMode::CharacterLeft;
        jungle_.curtain->showContent({.onComplete = [this] { jungle_.walkEnabled = true; }});
    }});
}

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
    if (reason == HighlightReason::Periodic && isShotUnderWay()) {
        tapEnabled = false;
        return;
    }
    const Coconut* hinted = nullptr;
    for (size_t i = 0; i < coconuts_.size(); ++i) {
        const Coconut& coconut = coconuts_[i];
        if (coconut.myNative && coconut.myNative->isOut()) continue;
        highlights_[i].show();
        if (!hinted) hinted = &coconut;
    }
    if (!hinted || isHintActive()) return;
    HelpParams hint{.x = hinted->home().x, .y = hinted->home().y};
    if (row_.isFirst) {
        hint.firstDelay = 3000;
        hint.delay = 6000;
    }
    startHint(hint);
}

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
    if (state_ != State::NativesCatchPirates && frameCount % 5 == 0) {
        const Coconut* left = coconuts_.size() > 1 ? &coconuts_[1] : nullptr;
        if (!isCompleted() && isAnyThreat() && girl_.x() <= centerX() + row_.catchLine) {
            nativesCatchPirates();
        } else if (shooting_.isShotMissed(left, coconuts_.front())) {
            shooting_.reactToMiss();
        } else if (frameCount % 40 == 0) {
            idlePoint();
        }
    }
    if (!isCompleted()) {
        for (Member& member : members_)
            updateAwareness(member);
    }
}

}  // namespace romp::natives
