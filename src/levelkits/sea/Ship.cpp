/*
 * Moves the player's ship through its life: waiting, sailing, jumping, firing, crashing and being
 * put back. The constructor makes a body that is switched off, and start() wakes it and connects
 * taps to fire() and swipes to jump(). Contacts arrive in onCollision(), which collects bombs,
 * runs sensors, notes the arrival at the final object and reports a rock crash to the stage. The
 * stage then calls crash(), whose fade ends in a restart request, and reset() makes the same ship
 * whole again. Heights are compared with the rest line init_.y, and y grows downwards, so a higher
 * ship has a smaller y.
 */
#include "levelkits/sea/Ship.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/View.h"
#include "levelkits/sea/Bomb.h"
#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/Rock.h"
#include "levelkits/sea/Sensor.h"
#include "levelkits/sea/effects.h"
#include "levelkits/sea/shapes.h"
#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/display/Shapes.h"
#include "platform/particles/Emitter.h"
#include "platform/time/Clock.h"
#include "toolkit/Screen.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/cleanUp.h"
#include "toolkit/common/maths.h"
#include "toolkit/common/slots.h"
#include "toolkit/common/tweens.h"
#include "toolkit/controls/SimpleSwipeListener.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
namespace {

// The tilt and the rise of one jump run at the same time, so each has a slot of its own.
constexpr int kAlphaSlot = 1;
constexpr int kRotSlot = 2;
constexpr int kMoveYSlot = 3;

constexpr double kDefGravityScale = 1;
constexpr double kJumpGravityScale = 0.85;
// Heights above the rest line.
constexpr double kHighestJumpStart = 250;
constexpr double kLowestJump = 130;
constexpr double kHighestJump = 560;
constexpr double kPollMs = 30;

constexpr Point kLaunchFromShip{200, 20};
constexpr double kSmokeAhead = 60;
constexpr double kWhiteSmokeMs = 2500;
constexpr double kBlackSmokeMs = 3200;
// Among the pieces of the final structure the black smoke only puffs.
constexpr double kBlackSmokeInStructureMs = 500;

constexpr double kCrashFadeDelayMs = 1400;
constexpr double kCrashFadeMs = 400;
// The octopus lifts the ship it has caught out of the water.
constexpr double kOctopusLift = 500;
constexpr double kOctopusLiftMs = 700;
// The final rocks and the wreck cannot be run into: they push the ship back.
constexpr Point kFinalRockPush{-700, 0};
constexpr double kJumpVoicesEveryMs = 3000;

double mapped(double value, double a, double b, double c, double d) {
    return common::twoDistMatch(value, a, b, c, d);
}

}  // namespace

Ship::Ship(SeaContext& sea, ShipParams params)
    : sea_(sea),
      params_(std::move(params)),
      whiteSmoke_(params_.insertTo.addGroup()),
      blackSmoke_(params_.insertTo.addGroup()),
      figure_(sea, params_.insertTo, params_.mainSheet, params_.crewSheet, params_.position),
      init_(params_.position),
      minIntervalBetweenFire_(params_.minIntervalBetweenFire) {
    // Static and inactive until start(), so that the ship hangs still while the level is being set
    // up.
    Body* body = common::addPhBody({.obj = figure_.group(),
                                    .bodyData = shipShapes(),
                                    .isStatic = true,
                                    .filter = params_.filter,
                                    .density = 0.7,
                                    .friction = 0.3,
                                    .bounce = 0.1,
                                    .linDamp = 0.1,
                                    .fixRot = true});
    // Set before the check below, so the sea knows its ship even when no body was made.
    sea_.ship = &figure_.group();
    if (!body) return;
    body->setActive(false);
    body->setGravityScale(kDefGravityScale);
}

Ship::~Ship() {
    // Cleared only if it still points here; another ship may have registered itself in the
    // meantime.
    if (sea_.ship == &figure_.group()) sea_.ship = nullptr;
}

void Ship::init(std::optional<double> delayMs) {
    if (initialized_) return;
    // poll_ serves the delayed start as well as the jump timers. A second call before the start
    // drops the first wait and begins its own.
    poll_.cancel();
    if (delayMs) {
        poll_ = sea_.runtime.timers().after(*delayMs, [this] { start(); });
    } else {
        start();
    }
}

void Ship::start() {
    // Guards against a second start, which would add the listeners twice. reset() leaves this flag
    // alone, so the listeners on the ship last through restarts.
    if (std::exchange(initialized_, true)) return;
    Group& ship = group();
    if (Body* body = ship.body()) {
        body->setType(BodyType::Dynamic);
        body->setActive(true);
        body->setLinearVelocity({0, 100});
        body->setAngularVelocity(0);
    }
    ship.onCollision([this](const CollisionEvent& event) { onCollision(event); });
    ship.onTap([this](const TapEvent&) {
        fire();
        return true;
    });
    const Screen& screen = sea_.screen;
    const auto area = params_.levelGr.add<Rectangle>(screen.halfW, screen.halfH, screen.screenW, screen.screenH);
    area->isVisible = false;
    // An invisible object gets no touches unless it is marked as hit-testable.
    area->isHitTestable = true;
    swipeRect_ = Owned<DisplayObject>(area);
    swipe_ = controls::addSimpleSwipeListener(area, {.action = [this](double ratio) { jump(ratio); },
                                                     .method = SwipeMethod::DistFromStart,
                                                     .timeOut = 300,
                                                     .minDist = 25,
                                                     .maxDist = 400,
                                                     .allowTouchesBelow = true});
}

void Ship::fire() {
    const double now = sea_.runtime.nowMs();
    // timeSinceLastFire_ holds the clock time of the last shot, not a duration. With an interval
    // of 600, a shot at 1000 blocks taps until 1600. Only a real shot sets it, so a tap without a
    // bomb starts no wait.
    if (isCrashed() || now - timeSinceLastFire_ < minIntervalBetweenFire_) return;
    if (params_.holdFire && params_.holdFire()) return;
    if (params_.bombHandler.getWeaponType() == Weapon::Households) {
        Household* household = params_.bombHandler.useFireHousehold();
        if (!household) return;
        household->fire(*this);
        timeSinceLastFire_ = now;
        return;
    }
    Bomb* bomb = params_.bombHandler.useFireBomb();
    if (!bomb) return;
    Group& ship = group();
    if (sea_.level == SeaLevel::Rocks && reachedStopCameraSensor() && !hasFiredSeaStructureJumping_) {
        // A child who keeps firing from the water is shown, once, that a jump reaches higher.
        const auto held = static_cast<int>(params_.bombHandler.getAllUnusedBombs().size());
        // The pool is what the ship held on arrival. From a pool of 10, holding 8 is a difference
        // of 2 and shows nothing yet, while holding 7 brings the hint. Holding fewer than 5 brings
        // it at once.
        const auto pool = static_cast<int>(params_.bombHandler.ballPoolOnFinalStructure.size());
        // A shot from more than 200 above the rest line shows that the player already jumps, so
        // the hint is dropped until the next reset.
        if (init_.y - ship.y > 200) {
            hasFiredSeaStructureJumping_ = true;
        } else if (held < 5 || pool - held > 2) {
            hasFiredSeaStructureJumping_ = true;
            if (params_.showSwipeHelp) params_.showSwipeHelp();
        }
    }
    Group* const structure = params_.bombHandler.structure.group;
    // The structure's group can be null, so it is part of the test; without it the bomb flies in
    // the ordinary way.
    const bool intoStructure = sea_.level == SeaLevel::Rocks && reachedBombs_ && structure;
    if (intoStructure) {
        bomb->fireIntoStructure(ship.position() + kLaunchFromShip);
    } else {
        bomb->fire(ship.position() + kLaunchFromShip, &ship);
    }
    timeSinceLastFire_ = now;
    if (bomb->display()) smokeFor(*bomb->display(), intoStructure ? structure : nullptr);
}

void Ship::smokeFor(DisplayObject& bomb, Group* structure) {
    // Just ahead of the bomb, wherever the bomb and each smoke's group stand.
    const auto ahead = [bomb = bomb.shared_from_this()](const Group& group) {
        // The shared pointer keeps the bomb's display object in memory for as long as a copy of
        // this function exists, which the smoke's timer needs.
        return group.contentToLocal(bomb->localToContent()) + Point{kSmokeAhead, 0};
    };
    const auto white = whiteSmoke_->add<Emitter>("js_round_smoke.json");
    white->setPosition(ahead(*whiteSmoke_));
    // The white smoke stays where it was let out and is simply removed after its time; only the
    // black smoke follows the bomb.
    white->myTimer = sea_.runtime.timers().after(kWhiteSmokeMs,
                                                 [white = white.get()] { common::cleanUpDisplaySingleObject(white); });
    Group& blackGroup = structure ? *structure : *blackSmoke_;
    const auto black = blackGroup.add<Emitter>("js_black_smoke.json");
    black->setPosition(ahead(blackGroup));
    // Its own end or the bomb's, whichever comes first, fades it out; the other then finds it fading already.
    const auto fadeOut = [black = black.get(), fading = std::make_shared<bool>(false)] {
        // This function is copied into the timer and into the bomb. The flag sits behind a shared
        // pointer so that both copies see the same one.
        if (std::exchange(*fading, true)) return;
        // Following has to end first, or the timer would keep pulling the smoke back to the bomb
        // while it drifts off.
        black->myTimers.clear();
        common::moveXY({.obj = black, .x = black->x + 360, .dur = 800, .ease = easing::outQuad});
        common::scaleObj({.obj = black, .ySc = black->xScale * 2.5, .dur = 800, .ease = easing::outQuad});
        common::gradualAlpha({.obj = black, .v1 = 0, .dur = 800, .ease = easing::outQuad, .func = [black] {
                                  common::cleanUpDisplaySingleObject(black);
                              }});
    };
    const double lifeMs = structure ? kBlackSmokeInStructureMs : kBlackSmokeMs;
    // The end is a fixed clock time: smoke let out at 10000 fades from 13200 on, or from 10500
    // inside the structure.
    const auto follow = [black = black.get(), ahead, end = sea_.runtime.nowMs() + lifeMs, fadeOut] {
        if (const Group* group = black->parent()) black->setPosition(ahead(*group));
        if (black->runtime().nowMs() >= end) fadeOut();
    };
    black->myTimers.add(sea_.runtime.timers().every(2, follow));
    if (SeaObject* object = sea_.objectOf(bomb)) {
        if (auto* flying = dynamic_cast<Bomb*>(object)) flying->fadeSmoke = fadeOut;
    }
}

void Ship::jump(double ratio) {
    Group& ship = group();
    // A new jump may start in the air, as long as the ship is no more than 250 above the rest
    // line.
    if (isCrashed() || !jumpAllowed_ || ship.y < init_.y - kHighestJumpStart) return;
    const double wanted = kLowestJump + std::clamp(ratio, 0.0, 1.0) * (kHighestJump - kLowestJump);
    // Half a swipe wants 130 + 0.5 * 430 = 345. The top is capped at 560 above the rest line, so a
    // full swipe begun 200 above it rises only 360.
    const double target = std::max(ship.y - wanted, init_.y - kHighestJump);
    const double rise = ship.y - target;
    if (rise <= 0) return;
    // Stops the landing watch of an earlier jump, which would otherwise restore gravity or end
    // jumping_ during this rise.
    poll_.cancel();
    jumping_ = true;
    shipCharsPositiveSounds(Cheer::Jump);
    common::cancelAllTrans(ship);
    if (Body* body = ship.body()) {
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
        // Felt mainly on the way down, because the rise keeps setting the speed to zero.
        // landingPoll() puts the normal value back.
        body->setGravityScale(kJumpGravityScale);
    }
    // The smallest rise, 130, takes 600 ms and tilts by 2 degrees; the largest, 560, takes 900 ms
    // and tilts by 10.
    const double riseMs = mapped(rise, kLowestJump, kHighestJump, 600, 900);
    const double tilt = mapped(rise, kLowestJump, kHighestJump, 2, 10);
    // Three turns follow one another: the bow goes up, then down twice as far, then on to the tilt
    // plus 10. With a tilt of 2 that is -2, 4 and 12 degrees, over 600, 960 and 1200 ms. The
    // landing turns the ship level in the same slot.
    common::rotateObj({.obj = ship,
                       .v1 = -tilt,
                       .dur = riseMs,
                       .ease = easing::outQuad,
                       .transIndex = kRotSlot,
                       .func = [this, tilt, riseMs] {
                           common::rotateObj(
                               {.obj = group(),
                                .v1 = 2 * tilt,
                                .dur = 1.6 * riseMs,
                                .ease = easing::inQuad,
                                .transIndex = kRotSlot,
                                .func = [this, tilt, riseMs] {
                                    common::rotateObj(
                                        {.obj = group(), .v1 = tilt + 10, .dur = 2 * riseMs, .transIndex = kRotSlot});
                                }});
                       }});
    // The rise alone moves it: what gravity and the water would add meanwhile shows as a lag behind the tween, which
    // the top would take back at once in a hop.
    poll_ = sea_.runtime.timers().every(kTickMs, [this] {
        if (Body* rising = group().body()) rising->setLinearVelocity({});
    });
    figure_.crew().jump(0.1 * riseMs, mapped(rise, 200, kHighestJump, 0, 1));
    common::moveXY({.obj = ship,
                    .y = target,
                    .dur = riseMs,
                    .ease = easing::outQuad,
                    .transIndex = kMoveYSlot,
                    .func = [this, rise, riseMs] {
                        // The water tugs at the hull while the rise lifts it out; from the top only gravity counts.
                        if (Body* lifted = group().body()) lifted->setLinearVelocity({});
                        landingPoll(rise, riseMs);
                    }});
}

void Ship::landingPoll(double rise, double riseMs) {
    // Watches three heights on the way down: under 400 normal gravity returns, under 300 jumping_
    // ends, and under 20 the ship has landed and the watch stops. A jump of 130 from the rest line
    // passes the first two at the first look.
    poll_ = sea_.runtime.timers().every(kPollMs, [this, rise, riseMs] {
        Group& ship = group();
        if (ship.y <= init_.y - 400) return;
        if (Body* body = ship.body()) body->setGravityScale(kDefGravityScale);
        if (ship.y <= init_.y - 300) return;
        jumping_ = false;
        if (ship.y <= init_.y - 20) return;
        poll_.cancel();
        soundOnTouchWater(rise);
        common::rotateObj(
            {.obj = ship, .v1 = 0, .dur = 3 * riseMs, .ease = easing::outElastic, .transIndex = kRotSlot});
    });
}

void Ship::soundOnTouchWater(double height) {
    // This is the rise of the last jump, not the height above the water: 199 sounds small, 200
    // medium and 320 large. A jump begun in the air can so land with a smaller sound.
    const char* id = height < 200 ? "ship_lands_s" : height < 320 ? "ship_lands_m" : "ship_lands_l";
    params_.sounds.soundsTable().playSound(id, {.stopCurrent = true});
}

void Ship::onCollision(const CollisionEvent& event) {
    if (!event.isBegan() || isCrashed() || !event.other) return;
    DisplayObject& other = *event.other;
    // Both named strips are sensors too, so they are picked out by name before the lookup; further
    // down they would only be activated.
    if (other.myName == "sensorToStopCamera") {
        // The first contact counts and later ones are ignored until reset() clears the flag.
        if (std::exchange(figure_.progress.atFinalObject, true)) return;
        call(params_.stopCamera);
        crew().randomAnim(ShipChar::Captain, 500, CaptainAnim::Sword);
        minIntervalBetweenFire_ = 100;
        if (sea_.level != SeaLevel::Rocks) return;
        // Remembers the bombs held on arrival, against which fire() measures how many have been
        // used. With none left the structure cannot be attacked, so the level restarts.
        params_.bombHandler.ballPoolOnFinalStructure = params_.bombHandler.getAllUnusedBombs();
        if (params_.bombHandler.ballPoolOnFinalStructure.empty()) {
            if (params_.levelRestart) params_.levelRestart(RestartReason::FinalStructureNoCollectedBombs);
        } else {
            call(params_.onReachedFinalStructure);
        }
        return;
    }
    if (other.myName == "sensorBombsFinalStructure") {
        // The flag is set before the level is checked, because fire() needs it in the rock sea,
        // while only the octopus sea goes on to forbid jumps.
        if (std::exchange(reachedBombs_, true) || sea_.level != SeaLevel::Octopus) return;
        // Before the wreck it stays on the water, level.
        jumpAllowed_ = false;
        common::rotateObj({.obj = group(), .v1 = 0, .dur = 800, .ease = easing::outQuad, .transIndex = kRotSlot});
        return;
    }
    SeaObject* object = sea_.objectOf(other);
    if (!object) return;
    const bool finalRock =
        object->kind() == SeaKind::FinalRock || (object->kind() == SeaKind::Rock && object->row().rockFinalOctopus);
    if (finalRock) {
        if (Body* body = group().body()) body->applyLinearImpulse(kFinalRockPush, group().position());
        return;
    }
    switch (object->kind()) {
        case SeaKind::Rock:
            // Only a ship still left of the rock's x crashes: with the rock at 500, touching it at
            // 480 wrecks the ship and at 520 does nothing.
            if (group().x < object->x()) {
                auto& rock = static_cast<Rock&>(*object);
                crashRock_ = &rock;
                if (params_.shipRockCrash) params_.shipRockCrash(rock);
            }
            break;
        case SeaKind::Bomb:
            // A bomb already collected, in flight or falling away is not picked up again on
            // touching the ship.
            if (object->state() == SeaState::Untouched) static_cast<Bomb&>(*object).collect();
            break;
        case SeaKind::Sensor: static_cast<Sensor&>(*object).activate(); break;
        default: break;
    }
}

void Ship::cancelSwipe() {
    if (swipe_) swipe_->cancelSwipeListener();
}

void Ship::crash() {
    Group& ship = group();
    cancelSwipe();
    createWaveCircle(sea_, {.obj = ship, .atObject = true});
    // The hull leaves the physics here, while its pictures fly apart one by one below. reset()
    // switches the body on again.
    if (Body* body = ship.body()) body->setActive(false);
    if (params_.view) params_.view->shake({.strength = 2.5, .loops = 7, .bothDirections = true});
    for (const ShipFigure::Part& part : figure_.parts()) {
        const bool member = part.isCrew;
        explodePiece(sea_, *part.picture,
                     {.kind = member ? PieceKind::CrewMember : PieceKind::ShipPart, .skipRemoveBody = true});
    }
    // The restart is asked for when the fade ends, 1400 + 400 = 1800 ms after the crash, which
    // leaves the pieces time to fly.
    common::gradualAlpha(
        {.obj = ship, .v1 = 0, .dur = kCrashFadeMs, .del = kCrashFadeDelayMs, .transIndex = kAlphaSlot, .func = [this] {
             if (params_.levelRestart) params_.levelRestart(RestartReason::Crash);
         }});
    // Runs beside the fade in another slot and is over after 700 ms, well before the ship starts
    // to vanish.
    if (crashOctopus_) {
        common::moveXY({.obj = ship,
                        .y = ship.y - kOctopusLift,
                        .dur = kOctopusLiftMs,
                        .ease = easing::outSine,
                        .transIndex = kMoveYSlot});
    }
    params_.sounds.soundsTable().playSound("ship_crash");
    shipCharsNegativeSounds();
}

void Ship::reset() {
    Group& ship = group();
    crashRock_ = nullptr;
    crashOctopus_ = nullptr;
    initVelocityAdjusted_ = false;
    // The timer and the tweens both have to stop before the ship is placed, or a jump cut short
    // would go on moving it.
    poll_.cancel();
    common::cancelAllTrans(ship);
    figure_.progress.atFinalObject = false;
    reachedBombs_ = false;
    jumpAllowed_ = true;
    // Back on the course it fires as slowly as it did there; only at the final object does it fire fast.
    minIntervalBetweenFire_ = params_.minIntervalBetweenFire;
    ship.alpha = 1;
    ship.setPosition(init_);
    ship.rotation = 0;
    jumping_ = false;
    if (Body* body = ship.body()) {
        body->setActive(true);
        body->setLinearVelocity({});
        body->setAngularVelocity(0);
        body->setGravityScale(kDefGravityScale);
    }
    figure_.crew().reset();
    // Far enough in the past that the first jump after a reset is not kept silent by the 3000 ms
    // wait.
    lastCharJumpSoundTime_ = -20000;
    hasFiredSeaStructureJumping_ = false;
    for (const ShipFigure::Part& part : figure_.parts()) {
        common::cancelAllTrans(part.picture);
        // A part with a body of its own was blown off. The body goes first, so that physics cannot
        // move the part after it is put back in its place.
        if (!part.picture->body()) continue;
        common::removeAndClearPhBody(part.picture);
        part.picture->rotation = part.initRot;
        part.picture->setPosition(part.init);
    }
}

void Ship::shipCharsPositiveSounds(Cheer cheer) {
    const double now = sea_.runtime.nowMs();
    if (cheer == Cheer::Jump) {
        // After a shout at 5000 a jump at 8000 is still silent and one at 8001 is heard. The wait
        // covers the voices as well as the jump sound.
        if (now - lastCharJumpSoundTime_ <= kJumpVoicesEveryMs) return;
        lastCharJumpSoundTime_ = now;
        params_.sounds.soundsTable().playSound("ship_jump");
    }
    Random& random = sea_.random;
    ShipSounds& sounds = params_.sounds;
    const auto say = [&](ShipChar who, std::initializer_list<const char*> bags) {
        const std::vector<std::string> names(bags.begin(), bags.end());
        sounds.playShipCharSoundGroup({.char_ = who, .id = sounds.giveRandomValue(random.pick(names))});
    };
    if (cheer == Cheer::BeatOctopus) {
        say(ShipChar::Dufus, {"randTableVictoryDufus"});
        say(ShipChar::Granny, {"randTableVictoryGranny"});
        say(ShipChar::Captain, {"randTableVictoryCaptain"});
        return;
    }
    const bool dufus = random.between(1, 3) == 1;
    if (dufus) say(ShipChar::Dufus, {"randTableVictoryDufus", "randTableLaughDufus"});
    const bool granny = random.between(1, 3) == 1;
    if (granny) say(ShipChar::Granny, {"randTableHoorayGranny", "randTableLaughGranny", "randTableVictoryGranny"});
    // The captain joins by chance, and speaks whenever the other two stay silent, so at least one
    // voice answers.
    if (random.between(1, 3) == 1 || (!dufus && !granny))
        say(ShipChar::Captain, {"randTableVictoryCaptain", "randTableLaughCaptain", "randTableHappyCaptain"});
}

void Ship::dropBombsByOctopus() {
    BombHandler& handler = params_.bombHandler;
    if (handler.getAllUnusedBombs().empty()) return;
    RandomTable<double> offsets =
        common::createRandomTable(sea_.runtime, std::vector<double>{-100, -50, 25, 25, 50, 100});
    // Empties the store: each call hands over one more bomb, and null ends the loop.
    while (Bomb* bomb = handler.useFireBomb())
        bomb->dropByOctopus(group(), offsets.giveRandomValue());
}

void Ship::shipCharsNegativeSounds() {
    Random& random = sea_.random;
    ShipSounds& sounds = params_.sounds;
    const auto say = [&](ShipChar who, std::initializer_list<const char*> bags) {
        const std::vector<std::string> names(bags.begin(), bags.end());
        sounds.playShipCharSoundGroup({.char_ = who, .id = sounds.giveRandomValue(random.pick(names))});
    };
    say(ShipChar::Captain,
        {"randTableAngryCaptain", "randTableScaredCaptain", "randTableSadCaptain", "randTableArgCaptain"});
    say(ShipChar::Dufus, {"randTableScaredDufus", "randTableAngryDufus"});
    if (random.between(1, 3) == 1) {
        sounds.playShipCharSoundGroup({.char_ = ShipChar::Granny, .id = "granny_arg"});
    } else {
        say(ShipChar::Granny, {"randTableScaredGranny", "randTableAngryGranny"});
    }
}

void Ship::bringSmokeToFront() {
    // The black group is raised last and so lies over the white one.
    whiteSmoke_->toFront();
    blackSmoke_->toFront();
}

void Ship::calmFirstBounce(int frameOfAttempt) {
    constexpr int kSettlingFrames = 35;
    Body* body = group().body();
    // Acts once per attempt, within the first frames, when the ship shoots up faster than 50. A
    // speed of -80 in frame 20 becomes 300 downwards, while -40 is left alone.
    if (body && frameOfAttempt < kSettlingFrames && !initVelocityAdjusted_ && body->linearVelocity().y < -50) {
        body->setLinearVelocity({0, 300});
        initVelocityAdjusted_ = true;
    }
}

}  // namespace romp
