#include "levels/seaOctopus/Octopus.h"

#include <algorithm>
#include <cmath>

#include "graphics/CommonGraphics.h"
#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Ship.h"
#include "levels/seaOctopus/hitShapes.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "toolkit/Screen.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"

namespace romp::seaOctopus {
namespace {

constexpr double kGroupScale = 0.6;
constexpr double kPartScale = 5.0 / 3;
constexpr Point kBodyAt{-156, 150};
constexpr Point kEyesAt{-126, -50};
constexpr double kFarLegShade = 0.3;
constexpr int kHitsToBeat = 5;
constexpr int kMoveXSlot = 1;
constexpr int kMoveYSlot = 2;
constexpr int kRotSlot = 4;
constexpr int kSpareSlot = 5;
constexpr double kShipStartX = 500;
constexpr double kPosAhead[] = {1100, 940, 830, 700, 500};
// The dufus's throw stands a little right of and above him, and lets go of the bucket or barrel, from his hands, on
// its 21st frame. He idles again a second after.
constexpr Point kThrowerFromDufus{15, -5};
constexpr int kReleaseFrame = 21;
constexpr Point kReleaseFromShip{80, -15};
constexpr double kIdleAfterThrowMs = 1000;
// Five of one and four of the other, taking turns.
constexpr int kHouseholds = 9;
constexpr double kHitBodyRadius = 150;
// The ship's own slot for its turns.
constexpr int kShipRotSlot = 2;
// Rising, it looks every 20 ms whether it is nearly up, 75 times at the most.
constexpr double kArrivalCheckMs = 20;
constexpr int kArrivalChecks = 75;
constexpr double kArrivedWithin = 70;
constexpr int kArrivalSlot = 1;

struct Span {
    int low;
    int high;
};
struct Difficulty {
    int households;
    /// A cheat rise, just up to the water line and down again at once: so many chances in 32, and always once so
    /// long has passed since the last.
    int cheatIn32;
    double cheatAfterMs;
    int shortStayOneIn;
    Span longStay;
    Span dive;
    /// Under water before the next rise: now and then a short wait.
    Span shortWait;
};
constexpr Difficulty kDifficulty[] = {
    {8, 0, 1e12, 4, {1800, 2300}, {1000, 1800}, {500, 2000}},
    {8, 8, 12'000, 3, {1800, 2100}, {700, 1100}, {500, 900}},
    {9, 10, 9000, 2, {1800, 2100}, {700, 900}, {300, 700}},
};

}  // namespace

Octopus::Octopus(OctopusContext& context, OctopusParams params)
    : context_(context),
      params_(std::move(params)),
      group_(params_.layer.addGroup()),
      moves_(context.level.runtime.files(), legs_) {
    Group& group = *group_;
    group.myName = "octopus";
    const Sheet& sheet = context.octopusSheet;
    // Leg 8 at the back, leg 1 in front; within a leg the tip lies uppermost.
    for (int leg = kLegs; leg >= 1; --leg) {
        for (int segment = 1; segment <= kSegments; ++segment) {
            const Point rest{150.0 * segment + 400, 500.0 - 150 * leg};
            auto part = sheet.createSingleObj(group, "leg_part" + std::to_string(segment), rest);
            part->scale(kPartScale, kPartScale);
            if (leg >= 6) part->fill = Color::grey(kFarLegShade);
            legs_[leg - 1][segment - 1] = part;
        }
    }
    sheet.createSingleObj(group, "octopus_body_no_eyes", kBodyAt)->scale(kPartScale, kPartScale);
    const auto eyes = sheet.createSprite(group, "octopus", kEyesAt);
    eyes->scale(2 * kPartScale, 2 * kPartScale);
    eyes->setSequence("moveEyes");
    eyes->play();
    group.xScale = group.yScale = kGroupScale;
    outX_ = context.screen.rightEdge + group.width() * kGroupScale / 2;
    // The outline that the throws meet: unseen, and met by nothing else that counts.
    hitBody_ = Owned<DisplayObject>(params_.layer.add<Circle>(outX_, group.y, kHitBodyRadius));
    hitBody_->myName = "octopusHitBody";
    hitBody_->alpha = 0;
    addOctopusOutline(context.level.runtime.physics(), *hitBody_, context.sea.filters.rocks);
    // Its own body meets nothing, not even the water, which a body so big would churn at a cost of several times the
    // level's work a frame: risen, it sinks slowly under its own weight until it dives.
    common::addPhBody({.obj = group_.ref(),
                       .bodyRadius = kHitBodyRadius,
                       .isStatic = true,
                       .isSensor = true,
                       .filter = context.sea.filters.withWater,
                       .density = 0.7,
                       .friction = 0.3,
                       .bounce = 0.1,
                       .linDamp = 0.1,
                       .fixRot = true});
    const int first = context.sea.random.between(0, 1);
    for (int i = 0; i < kHouseholds; ++i) {
        const char* type = (first + i) % 2 == 0 ? "bucket" : "barrel";
        households_.push_back(std::make_unique<Household>(context, params_.layer, params_.bombHandler, type,
                                                          100.0 * (i + 1),
                                                          [this](Household& household) { throwItem(household); }));
    }
    reset();
}

Octopus::~Octopus() {
    steps_.clear();
    if (thrower_) common::cleanUpDisplaySingleObject(thrower_.get());
}

void Octopus::holdBody(bool active, BodyType type) {
    Body* body = group_->body();
    if (!body) return;
    body->setType(type);
    body->setLinearVelocity({});
    body->setActive(active);
}

void Octopus::after(double ms, Callback step) {
    steps_.add(context_.level.runtime.timers().after(ms, std::move(step)));
}

void Octopus::step() {
    moves_.drawFrame(status_ != Status::Hidden);
    hitBody_->setPosition(group_->position());
    hitBody_->rotation = group_->rotation;
}

void Octopus::reset() {
    steps_.clear();
    common::cancelAllTrans(group_.ref());
    Group& group = *group_;
    group.alpha = 0;
    group.setPosition({outX_, context_.sea.seaBottomY + 700});
    group.rotation = 0;
    group.xScale = group.yScale = kGroupScale;
    holdBody(false);
    status_ = Status::Hidden;
    cheating_ = lunging_ = crashed_ = false;
    hitTimes_ = 0;
    position_ = 0;
    // Put away by a restart, whose crew idles again on its own, or after its death, when the dufus already idles.
    endThrow(false);
    clearStars();
    moves_.play({.id = "neutral", .endFr = 1, .skipTransition = true});
}

void Octopus::prepare() {
    steps_.clear();
    status_ = Status::Prepare;
    moves_.playNeutral();
    group_->alpha = 1;
    // Chosen a moment later, once the physics has finished the step in which the ship met the sensor.
    after(1, [this] {
        const bool scene = !params_.bombHandler.getAllUnusedBombs().empty() || !hasCrashedShipInSession_;
        if (scene) {
            stealBombs();
        } else {
            startEncounter();
        }
    });
}

void Octopus::stealBombs() {
    Group& group = *group_;
    const double seaY = context_.sea.seaBottomY;
    // It swims in from the left, mirrored, bobbing along beside the ship.
    group.xScale = -kGroupScale;
    group.setPosition({context_.screen.leftEdge - group.width() * kGroupScale / 2 - 50, seaY - 30});
    group.rotation = -30;
    holdBody(true);
    context_.soundsTable.playSound("oct_up");
    common::moveXY({.obj = group_.ref(),
                    .x = params_.ship.group().x - 420,
                    .dur = 3000,
                    .ease = easing::outQuad,
                    .transIndex = kMoveXSlot});
    common::moveYLoop({.obj = group_.ref(),
                       .v1 = seaY + 20,
                       .v2 = seaY - 40,
                       .dur = 800,
                       .ease = easing::outQuad,
                       .transIndex = kMoveYSlot});
    // Then it goes down, and the ship is brought level for it to come up under the keel.
    common::moveXY({.obj = group_.ref(),
                    .y = seaY + 410,
                    .dur = 1000,
                    .del = 1700,
                    .ease = easing::inQuad,
                    .transIndex = kSpareSlot,
                    .start = [this] {
                        params_.ship.setJumpAllowed(false);
                        common::rotateObj({.obj = params_.ship.group().shared_from_this(),
                                           .v1 = 0,
                                           .dur = 800,
                                           .ease = easing::outQuad,
                                           .transIndex = kShipRotSlot});
                        common::cancelTrans(group_.ref(), kMoveYSlot);
                        common::rotateObj({.obj = group_.ref(),
                                           .v1 = 5,
                                           .dur = 1000,
                                           .ease = easing::outQuad,
                                           .transIndex = kRotSlot,
                                           .func = [this] { comeUpUnderTheShip(); }});
                    }});
}

void Octopus::comeUpUnderTheShip() {
    const double seaY = context_.sea.seaBottomY;
    const double x = params_.ship.group().x - 100;
    group_->setPosition({x, seaY + 410});
    group_->rotation = -30;
    common::moveXY(
        {.obj = group_.ref(), .y = seaY - 120, .dur = 4000, .ease = easing::inOutElastic, .transIndex = kMoveYSlot});
    // This takes over from its swim in, which would carry it off to where the ship stood when it came.
    common::moveXY(
        {.obj = group_.ref(), .x = x, .dur = 1000, .ease = easing::outQuad, .transIndex = kMoveXSlot, .func = [this] {
             shakeTheShip();
         }});
}

void Octopus::shakeTheShip() {
    const double seaY = context_.sea.seaBottomY;
    context_.soundsTable.playSound("oct_up", {.delay = 400});
    after(1200, [this] {
        // The ship is shaken and every bomb on board goes overboard, spent.
        Ship& shaken = params_.ship;
        if (Body* body = shaken.group().body()) body->setGravityScale(3);
        shaken.dropBombsByOctopus();
        shaken.shipCharsNegativeSounds();
        context_.soundsTable.playSound("oct_hits_ship");
        after(850, [this] {
            Ship& ship = params_.ship;
            const bool sword = ship.crew().curAnim() == CaptainAnim::Sword;
            ship.crew().randomAnim(ShipChar::Captain, 1, sword ? CaptainAnim::Binocular : CaptainAnim::Sword);
            context_.shipSounds.playShipCharSoundGroup({.char_ = ShipChar::Captain, .id = "captain_avast"});
            if (Body* body = ship.group().body()) body->setGravityScale(1);
        });
    });
    common::rotateObj(
        {.obj = group_.ref(), .v1 = 0, .dur = 800, .del = 1000, .ease = easing::outQuad, .transIndex = kRotSlot});
    // Down and away to the right, and up again for the fight.
    common::moveXY({.obj = group_.ref(),
                    .y = seaY + 410,
                    .dur = 1300,
                    .del = 1100,
                    .ease = easing::inQuad,
                    .transIndex = kSpareSlot,
                    .start = [this] {
                        common::cancelTrans(group_.ref(), kMoveYSlot);
                        common::moveXY({.obj = group_.ref(),
                                        .x = params_.ship.group().x + 500,
                                        .dur = 1300,
                                        .ease = easing::outQuad,
                                        .transIndex = kMoveXSlot});
                        params_.ship.setJumpAllowed(true);
                        after(1500, [this] {
                            reset();
                            startEncounter();
                        });
                    }});
}

void Octopus::startEncounter() {
    steps_.clear();
    const Difficulty& level = kDifficulty[std::min(beaten_, 2)];
    // The ship is handed a shuffled few of the nine.
    std::vector<Household*> all;
    for (const auto& household : households_)
        all.push_back(household.get());
    for (size_t i = all.size(); i > 1; --i)
        std::swap(all[i - 1], all[context_.sea.random.between(0, static_cast<int>(i) - 1)]);
    BombHandler& handler = params_.bombHandler;
    handler.setWeaponType(Weapon::Households);
    for (size_t i = 0; i < std::min<size_t>(level.households, all.size()); ++i)
        handler.addHousehold(*all[i]);
    handler.householdPoolOnOctopusStart = handler.getAllUnusedHouseholds();
    status_ = Status::Play;
    lastCheatTime_ = context_.level.runtime.nowMs();
    moves_.playNeutral();
    group_->alpha = 1;
    position_ = 1;
    group_->setPosition({outX_, context_.sea.seaBottomY + 700});
    holdBody(true);
    common::moveXY({.obj = group_.ref(),
                    .x = targetX(1),
                    .dur = 3000,
                    .ease = easing::outQuad,
                    .transIndex = kMoveXSlot,
                    .func = [this] { moveUp(true); }});
}

double Octopus::targetX(int position) const {
    if (position >= 6) return params_.ship.group().x;
    return kShipStartX + kPosAhead[std::clamp(position, 1, 5) - 1];
}

void Octopus::moveUp(bool first) {
    steps_.clear();
    if (position_ >= 6) return lunge();
    holdBody(true);
    Random& random = context_.sea.random;
    const Difficulty& level = kDifficulty[std::min(beaten_, 2)];
    context_.soundsTable.playSound("oct_up");
    params_.ship.crew().randomAnim(ShipChar::Captain, 600, CaptainAnim::Sword);
    const double now = context_.level.runtime.nowMs();
    cheating_ = position_ < 5 && level.cheatIn32 > 0 &&
                (random.between(1, 32) <= level.cheatIn32 || now - lastCheatTime_ > level.cheatAfterMs);
    double stay = random.between(1, level.shortStayOneIn) == 1
                      ? random.between(1400, 1700)
                      : random.between(level.longStay.low, level.longStay.high);
    double targetY = context_.sea.seaBottomY - kRiseAboveSeaLine;
    if (cheating_) {
        stay = random.between(200, 400);
        targetY = context_.sea.seaBottomY + 20;
        lastCheatTime_ = now;
    }
    const double rise = group_->y - targetY;
    // Up, it is left to sink slowly under its own weight until it dives.
    common::moveXY({.obj = group_.ref(),
                    .y = targetY,
                    .dur = rise <= 500 ? 5000 : 3000,
                    .ease = rise <= 500 ? easing::outElastic : easing::outBack,
                    .transIndex = kMoveYSlot,
                    .func = [this] { holdBody(true, BodyType::Dynamic); }});
    // With too few buckets and barrels left to beat it, it makes for the ship after this rise.
    const auto left =
        std::ranges::count_if(params_.bombHandler.householdPoolOnOctopusStart, [](const romp::Household* held) {
            return held->state() == SeaState::Collected || static_cast<const Household*>(held)->inTheAir();
        });
    if (!first && left < kHitsToBeat - hitTimes_) position_ = 5;
    common::moveXY(
        {.obj = group_.ref(), .x = targetX(position_), .dur = 1500, .ease = easing::outSine, .transIndex = kMoveXSlot});
    // It turns, then rocks about that lean while it is up.
    const double r = cheating_ ? random.between(-10, 35) : random.between(-10, 28);
    const double w = r < 0 ? r + random.between(3, 10) : r - random.between(3, 10);
    common::rotateObj({.obj = group_.ref(), .v1 = r, .dur = 800, .transIndex = kRotSlot, .func = [this, r, w] {
                           common::rotateLoop(
                               {.obj = group_.ref(), .v1 = r, .v2 = w, .dur = 800, .transIndex = kRotSlot});
                       }});
    // It stays its while once it is nearly up, or after a second and a half at the most.
    auto checks = std::make_shared<int>(0);
    steps_[kArrivalSlot] = context_.level.runtime.timers().every(kArrivalCheckMs, [this, targetY, stay, checks] {
        if (std::abs(group_->y - targetY) > kArrivedWithin && ++*checks < kArrivalChecks) return;
        steps_[kArrivalSlot] = context_.level.runtime.timers().after(stay, [this] { moveDown(false); });
    });
}

void Octopus::moveDown(bool hit) {
    steps_.clear();
    lunging_ = false;
    holdBody(true);
    Random& random = context_.sea.random;
    const Difficulty& level = kDifficulty[std::min(beaten_, 2)];
    context_.soundsTable.stopSound("oct_up");
    context_.soundsTable.playSound("oct_down");
    params_.ship.crew().randomAnim(ShipChar::Captain, 800, CaptainAnim::Binocular);
    const double dive = random.between(level.dive.low, level.dive.high);
    if (hit) {
        if (position_ > 1 && hitTimes_ == 1) --position_;
        if (position_ == 1 && hitTimes_ >= 2) ++position_;
        common::moveXY(
            {.obj = group_.ref(),
             .x = group_->x + 250,
             .dur = 0.8 * dive,
             .ease = easing::outExpo,
             .transIndex = kMoveXSlot,
             .func = [this, dive] {
                 common::moveXY(
                     {.obj = group_.ref(), .x = targetX(position_), .dur = 0.8 * dive, .transIndex = kMoveXSlot});
             }});
    } else {
        if (position_ < 6 && !cheating_) ++position_;
        common::moveXY({.obj = group_.ref(), .x = targetX(position_), .dur = dive, .transIndex = kMoveXSlot});
    }
    if (!cheating_) {
        // Tilted back as it goes down, and upright again under water.
        common::rotateObj({.obj = group_.ref(), .v1 = -20, .dur = 0.8 * dive, .transIndex = kRotSlot, .func = [this] {
                               common::rotateObj({.obj = group_.ref(), .v1 = 0, .dur = 1500, .transIndex = kRotSlot});
                           }});
    }
    cheating_ = false;
    const double depth = context_.sea.seaBottomY + random.between(200, 700);
    const Span wait = random.between(1, 3) == 1 ? level.shortWait : Span{500, 2000};
    const double waitMs = position_ == 6 ? 0 : random.between(wait.low, wait.high);
    common::moveXY({.obj = group_.ref(), .y = depth, .dur = dive, .transIndex = kMoveYSlot, .func = [this, waitMs] {
                        // Deep down it shakes off the stars of the last hit.
                        clearStars();
                        holdBody(true, BodyType::Dynamic);
                        after(waitMs, [this] { moveUp(false); });
                    }});
}

void Octopus::lunge() {
    lunging_ = true;
    holdBody(true);
    const double seaY = context_.sea.seaBottomY;
    context_.soundsTable.playSound("oct_up");
    common::moveXY(
        {.obj = group_.ref(),
         .y = seaY + 700,
         .dur = 1500,
         .ease = easing::outQuad,
         .transIndex = kMoveYSlot,
         .func = [this, seaY] {
             common::rotateObj(
                 {.obj = group_.ref(), .v1 = -90, .dur = 800, .ease = easing::outQuad, .transIndex = kRotSlot});
             common::moveXY(
                 {.obj = group_.ref(), .y = seaY, .dur = 8000, .ease = easing::outElastic, .transIndex = kMoveYSlot});
             common::moveXY({.obj = group_.ref(),
                             .x = params_.ship.group().x,
                             .dur = 1500,
                             .ease = easing::outSine,
                             .transIndex = kMoveXSlot});
         }});
    // A bucket or barrel that hits before the octopus has the ship still sends it down, as a child would hope.
    after(1700, [this, seaY] {
        lunging_ = false;
        crashed_ = true;
        hasCrashedShipInSession_ = true;
        call(params_.crashShip);
        moves_.play({.id = "attack"});
        after(800, [this, seaY] {
            common::moveXY(
                {.obj = group_.ref(), .y = seaY + 700, .dur = 1500, .ease = easing::outQuad, .transIndex = kMoveYSlot});
        });
    });
}

void Octopus::throwItem(Household& household) {
    endThrow(false);
    ShipCrew& crew = params_.ship.crew();
    Sprite& dufus = crew.member(ShipChar::Dufus);
    Group& deck = *dufus.parent();
    // Just in front of him in the ship, so that the hull still hides his feet.
    thrower_ = context_.throwSheet.createSprite(deck, "throw", dufus.position() + kThrowerFromDufus);
    deck.insert(deck.placeOf(dufus) + 1, thrower_);
    // At his own size: its frames have him where his plain one does.
    thrower_->xScale = dufus.xScale;
    thrower_->yScale = dufus.yScale;
    thrower_->setSequence(household.type() == "bucket" ? "throwBucket" : "throwBarrel");
    dufus.isVisible = false;
    crew.setBusy(ShipChar::Dufus, true);
    thrower_->spriteListener = [this, &household](const SpriteEvent& event) {
        if (event.phase == SpriteEvent::Phase::Ended) return endThrow(true);
        if (event.frame == kReleaseFrame) launch(household);
    };
    thrower_->play();
}

void Octopus::endThrow(bool idleAfter) {
    if (!thrower_) return;
    ShipCrew& crew = params_.ship.crew();
    crew.member(ShipChar::Dufus).isVisible = true;
    crew.setBusy(ShipChar::Dufus, false);
    if (idleAfter) crew.randomAnim(ShipChar::Dufus, kIdleAfterThrowMs);
    thrower_->spriteListener = nullptr;
    common::cleanUpDisplaySingleObject(std::exchange(thrower_, nullptr).get());
}

void Octopus::launch(Household& household) {
    Group& ship = params_.ship.group();
    // How hard he throws depends on how far off the octopus is.
    household.launch(ship.position() + kReleaseFromShip, ship, group_->x - ship.x, *hitBody_,
                     [this](Household& struck, Point at) { hit(struck, at); });
    ShipSounds& voices = context_.shipSounds;
    voices.playShipCharSoundGroup({.char_ = ShipChar::Dufus, .id = voices.giveRandomValue("randTableDufusThrow")});
}

void Octopus::hit(Household& household, Point at) {
    context_.soundsTable.playSound(household.type() == "bucket" ? "bucket_hit" : "barrel_hit");
    if (status_ != Status::Play || crashed_ || hitTimes_ >= kHitsToBeat) return;
    ++hitTimes_;
    // Stars where it was hit; they stay until it has dived, or until it leaves.
    clearStars();
    stars_ = Owned<Emitter>(group_->add<Emitter>("js_sleep_stars.json"));
    stars_->myName = "stars";
    stars_->setPosition(group_->contentToLocal(params_.layer.localToContent(at)) + Point{0, 60});
    stars_->scale(2, 2);
    moves_.play({.id = context_.sea.random.between(1, 2) == 1 ? "gets_hit_1" : "gets_hit_2", .skipTransition = true});
    context_.soundsTable.stopSound("oct_up");
    if (hitTimes_ == kHitsToBeat) {
        context_.soundsTable.playSound("oct_died");
        die();
    } else {
        context_.soundsTable.playSound("oct_hit");
        moveDown(true);
    }
}

void Octopus::clearStars() {
    if (stars_) common::cleanUpDisplaySingleObject(stars_.get());
    stars_ = {};
}

void Octopus::resetHouseholds() {
    BombHandler& handler = params_.bombHandler;
    for (romp::Household* household : handler.householdPoolOnOctopusStart)
        household->reset();
    handler.householdPoolOnOctopusStart.clear();
}

void Octopus::die() {
    steps_.clear();
    hasCrashedShipInSession_ = false;
    holdBody(true);
    ++beaten_;
    const double seaY = context_.sea.seaBottomY;
    common::rotateObj({.obj = group_.ref(), .v1 = -160, .dur = 1000, .ease = easing::outQuad, .transIndex = kRotSlot});
    common::moveXY(
        {.obj = group_.ref(), .x = group_->x - 300, .dur = 1000, .ease = easing::outSine, .transIndex = kMoveXSlot});
    common::moveXY(
        {.obj = group_.ref(),
         .y = seaY + 550,
         .dur = 1000,
         .ease = easing::outQuad,
         .transIndex = kMoveYSlot,
         .func = [this, seaY] {
             params_.ship.shipCharsPositiveSounds(Cheer::BeatOctopus);
             common::cancelTrans(group_.ref(), kRotSlot);
             // Belly-up, it floats off to the right.
             group_->xScale = -kGroupScale;
             group_->rotation = -20;
             group_->y = std::min(seaY + 320, group_->y);
             common::moveXY(
                 {.obj = group_.ref(), .y = seaY, .dur = 4500, .ease = easing::outElastic, .transIndex = kMoveYSlot});
             common::moveXY(
                 {.obj = group_.ref(), .x = group_->x + 7000, .dur = 8800, .del = 100, .transIndex = kSpareSlot});
             after(900, [this, seaY] {
                 resetHouseholds();
                 endThrow(true);
                 params_.bombHandler.setWeaponType(Weapon::Bombs);
                 common::moveXY({.obj = group_.ref(),
                                 .y = seaY + 320,
                                 .dur = 1500,
                                 .ease = easing::inQuad,
                                 .transIndex = kMoveYSlot,
                                 .func = [this] {
                                     reset();
                                     call(params_.onBeaten);
                                 }});
             });
         }});
}

}  // namespace romp::seaOctopus
