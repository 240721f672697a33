/*
 * Builds the door scene from pictures in one group and animates it with tweens, where each step
 * starts the next from its start or end callback. Opening a lock runs from a turn through slide
 * and lift to dropLock, which moves the lock out of the door's group; a ring turn starts the
 * skull's turn, which ends in a pause before the caller goes on. Tweens that overlap on one object
 * carry different slot numbers. Locks, gems and stages count from 1, while the arrays behind them
 * count from 0.
 */
#include "levels/treasure/door/Door.h"

#include "graphics/CommonGraphics.h"
#include "levels/treasure/door/DoorSounds.h"
#include "platform/Runtime.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common.h"

namespace romp::treasure {
namespace {

constexpr Size kDoorSize{1053, 1053};
constexpr Size kCaveBackSize{850, 714};
constexpr double kCaveBackScale = 1.7;
constexpr double kCaveBackBelowCentre = 60;
constexpr double kCaveBackShade = 0.75;
constexpr Size kWallSize{1700, 1088};
constexpr Size kWallExtraSize{250, 1088};
// The left wall is 1700 wide and begins 1652 left of the door's centre, so the two walls meet 48
// to the right of it.
constexpr double kLeftWallFromDoor = 1652;
constexpr Size kRingSize{356, 356};
constexpr Point kRingOffset{-10, -30};
// At 0.464 of 356 the ring turns about a point some 165 below its top edge, about 13 above its
// middle.
constexpr double kRingPivot = 0.464;
constexpr Size kSkullSize{103, 133};
constexpr double kSkullScale = 0.95;
constexpr double kShrunkSkullScale = 0.8;

constexpr Size kLockTopSize{84, 63};
constexpr Size kLockBotSize{89, 87};
constexpr Point kLockBotAnchor{0.15, 0.2};
constexpr Point kLockBotAt{-30, 35};
constexpr Size kLockEdgeSize{20, 41};

// Both points are offsets from the door's centre, with negative y upwards; the angle turns the
// edge picture only.
struct LockPlace {
    Point lock;
    Point edge;
    double edgeAngle;
};

// The order runs from the left side over the top to the right, and entry 0 is lock 1. The order
// has to match kRotTable, which turns the skull to the lock of the same number.
constexpr LockPlace kLocks[kGemCount] = {{{-485, 74}, {-484, 42}, 4},      {{-458, -175}, {-452, -205}, 25},
                                         {{-328, -352}, {-317, -378}, 56}, {{10, -468}, {14, -500}, 6},
                                         {{342, -330}, {330, -356}, 124},  {{446, -144}, {444, -177}, 155},
                                         {{480, 74}, {484, 42}, -5}};

// A lock's tween slots, and its bottom piece's one.
constexpr int kLockRotSlot = 1;
constexpr int kLockXSlot = 2;
constexpr int kLockYSlot = 3;
constexpr int kLockAlphaSlot = 4;
// The bottom piece is an object of its own, so its slot 1 does not clash with slot 1 of the lock's
// group.
constexpr int kPieceRotSlot = 1;
// A glow's.
constexpr int kGlowAlphaSlot = 1;
constexpr int kGlowScaleSlot = 2;
constexpr int kRingSlot = 1;
constexpr int kRiseSlot = 2;

// The opening of a lock follows from its first turn of 800 ms.
constexpr double kOpenTurnMs = 800;
constexpr double kTiltAtMs = 0.8 * kOpenTurnMs;
// The tilt begins at 0.8 * 800 = 640 ms and takes 400 ms, so the slide begins at 0.35 * 1040 = 364
// ms, well before the tilt.
constexpr double kSlideAtMs = 0.35 * (kTiltAtMs + 400);
constexpr double kSlideMs = 700;
constexpr double kSlideX = -80;
constexpr double kLiftMs = 200;
constexpr double kLiftY = -40;
constexpr double kFallAboveSand = 50;
constexpr double kFadeDelayMs = 500;

constexpr int kSwings = 12;
constexpr double kSwingAngle = 5;
// Later than the longest random delay of the other locks, 600 ms. At twelve swings of 80 ms the
// last lock rests at about 1580 ms, the others by 600 + 12 * 70 = 1440 ms, so its end marks the
// end of the whole rattle.
constexpr double kLastLockDelayMs = 620;
constexpr double kLastLockSwingMs = 80;

constexpr double kLongTurnMs = 3700;
constexpr double kShortTurnMs = 1970;
constexpr double kFirstTuneDelayMs = 1000;
constexpr double kTuneDelayMs = 1500;

constexpr double kGlowLegMs = 500;
constexpr double kGlowGrowth = 1.5;

constexpr double kRiseHeight = 1100;
constexpr double kRiseMs = 25000;
constexpr double kRiseDelayMs = 500;

}  // namespace

// The walls are built before the locks because whatever is added later lies in front. The back
// layer is kept as well, since a falling lock is moved into it.
Door::Door(LevelContext& level, Group& backGr, DoorSounds& sounds)
    : level_(level),
      backGr_(backGr),
      sounds_(sounds),
      centre_{level.toolkit.screen.halfW + kCentreOffset.x, kCentreOffset.y},
      group_(backGr.addGroup()) {
    group_->myName = "door";
    buildWalls();
    buildLocks();
}

// The order of calls is the order of depth: each picture lies in front of those added before it.
Ref<Image> Door::addPicture(const std::string& file, Size size, Point at, Point anchor) {
    const auto picture = group_->add<Image>(kDoorDir + file, size.width, size.height);
    picture->setAnchor(anchor.x, anchor.y);
    picture->setPosition(at);
    return picture;
}

void Door::buildWalls() {
    const Screen& screen = level_.toolkit.screen;
    // With a centre at x 960 the left wall begins at -692 and the right one ends at 2708; a side
    // strip is added only where the screen reaches beyond that.
    const double leftWallX = centre_.x - kLeftWallFromDoor;
    const double rightWallX = leftWallX + kWallSize.width;
    // On a screen taller than the content the rock goes on above the walls, as their own top rows mirrored.
    const auto wall = [&](const std::string& file, Size size, Point at, Point anchor) {
        const auto picture = addPicture(file, size, at, anchor);
        // The walls and strips hang from their top edge at y 0, so a yScale of -1 unfolds the copy
        // upwards from that edge. Another vertical anchor would lay it over the wall.
        if (screen.topEdge < 0) addPicture(file, size, at, anchor)->yScale = -1;
        return picture;
    };
    // On a screen wider than the walls a strip of rock closes each side.
    if (leftWallX > screen.leftEdge) wall("cave_left_extra.png", kWallExtraSize, {leftWallX + 1, 0}, {1, 0});
    // Each strip overlaps its wall by one unit, so that no gap opens at the join.
    if (rightWallX + kWallSize.width < screen.rightEdge)
        wall("cave_right_extra.png", kWallExtraSize, {rightWallX + kWallSize.width - 1, 0}, {0, 0});

    // Through the hole, as the door rises, the gold cave shows in the dark.
    for (const auto& [file, anchorX] : {std::pair{"back_left.jpg", 1.0}, {"back_right.jpg", 0.0}}) {
        // The two halves share one position and meet there, the left one anchored at its right
        // edge and the right one at its left. At scale 1.7 each is 1445 wide.
        const auto far = group_->add<Image>(kCaveDir + file, kCaveBackSize.width, kCaveBackSize.height);
        far->setAnchor(anchorX, 0.5);
        far->setPosition(centre_ + Point{0, kCaveBackBelowCentre});
        far->scale(kCaveBackScale);
        far->fill = Color::grey(kCaveBackShade);
        // Unseen behind the closed door, it is not drawn until the door rises.
        far->isVisible = false;
        caveBack_.push_back(far);
    }
    door_ = addPicture("round_door.png", kDoorSize, centre_);
    ring_ = addPicture("centre_ring.png", kRingSize, centre_ + kRingOffset, {0.5, kRingPivot});
    // The skull sits on the ring's pivot, so both turn about the same point.
    skull_ = addPicture("skull.png", kSkullSize, ring_->position());
    skull_->scale(kSkullScale);
    // The walls come after door, ring and skull and so cover them outside the hole; the rising
    // door disappears behind the rock.
    wall("cave_left.png", kWallSize, {leftWallX, 0}, {0, 0})->myName = "caveLeft";
    wall("cave_right.png", kWallSize, {rightWallX, 0}, {0, 0})->myName = "caveRight";
}

void Door::buildLocks() {
    // Locks, edges and glows in runs of their own, which keeps the door to few draw calls; none of them overlaps
    // another kind but a lock its edge, which lies in front.
    for (int i = 0; i < kGemCount; ++i) {
        Lock& lock = locks_[i];
        // Top and bottom share a group so that they slide, tilt and fall as one, while the bottom
        // can still turn by itself.
        lock.group = group_->addGroup(centre_ + kLocks[i].lock);
        lock.group->myName = "lock";
        lock.group->add<Image>(kDoorDir + "lock_top.png", kLockTopSize.width, kLockTopSize.height);
        lock.bottom = lock.group->add<Image>(kDoorDir + "lock_bot.png", kLockBotSize.width, kLockBotSize.height);
        // The anchor near the upper left corner is the hinge about which the bottom piece swings.
        lock.bottom->setAnchor(kLockBotAnchor.x, kLockBotAnchor.y);
        lock.bottom->setPosition(kLockBotAt);
    }
    for (const LockPlace& place : kLocks)
        addPicture("lock_edge.png", kLockEdgeSize, centre_ + place.edge)->rotation = place.edgeAngle;
    for (int i = 0; i < kGemCount; ++i) {
        Glow& glow = glows_[i];
        // The socket is given in the layer's coordinates, which holds only while the door's group
        // stays at the layer's origin.
        glow.obj = level_.graphics.getCommonGraphic(*group_, "glow_" + std::string(kSockets[i].colour), socket(i + 1));
        glow.obj->blendMode = BlendMode::Add;
        glow.obj->myName = "glow";
        // The graphic may come with a scale other than 1, and restoreGlow needs the original one
        // to return to.
        glow.normalSc = glow.obj->xScale;
    }
}

// Counted from the call, the bottom springs to 40 degrees at once, the lock slides left and lifts
// from 364 ms, begins to fall at about 564 ms and tilts from 640 ms, already falling. An id
// outside 1 to 7 throws from at().
void Door::openLock(int lockId, Callback onSlide) {
    Lock& lock = locks_.at(lockId - 1);
    // Set at once and not at the end, so that shakeLocks leaves a lock alone while it is still
    // opening.
    lock.isOpen = true;
    sounds_.playSound("lock_unlock");
    common::rotateObj(
        {.obj = lock.bottom, .v1 = 40, .dur = kOpenTurnMs, .ease = easing::outBounce, .transIndex = kPieceRotSlot});
    const Ref<Group> group = lock.group;
    // The slide lasts until about 1064 ms, past the start of the fall, which is why x and y have
    // slots of their own. The callbacks may hold the lock by reference because it lives in a fixed
    // array of the door.
    common::moveXY({.obj = group,
                    .x = group->x + kSlideX,
                    .dur = kSlideMs,
                    .del = kSlideAtMs,
                    .ease = easing::outQuad,
                    .transIndex = kLockXSlot,
                    .start = [this, &lock, group, onSlide = std::move(onSlide)] {
                        call(onSlide);
                        common::moveXY({.obj = group,
                                        .y = group->y + kLiftY,
                                        .dur = kLiftMs,
                                        .ease = easing::outQuad,
                                        .transIndex = kLockYSlot,
                                        .func = [this, &lock] { dropLock(lock); }});
                    }});
    common::rotateObj(
        {.obj = group,
         .v1 = -60,
         .dur = 400,
         .del = kTiltAtMs,
         .ease = easing::outQuad,
         .transIndex = kLockRotSlot,
         .start = [bottom = lock.bottom] {
             // Takes over the bottom's slot from the first turn, which would otherwise run on to
             // 800 ms.
             common::rotateObj(
                 {.obj = bottom, .v1 = 90, .dur = 600, .ease = easing::outBounce, .transIndex = kPieceRotSlot});
         }});
}

void Door::dropLock(Lock& lock) {
    // It falls in front of the door and behind the sand's edge, onto which it lands.
    common::reorderGroup({.group = GroupRef(backGr_),
                          .objToInsert = lock.group,
                          .type = common::Reorder::Aft,
                          .objReferenceName = "sandTop"});
    const double landY = kSandTopY - kFallAboveSand;
    // One millisecond for each unit of height, so a fall of 300 units takes 300 ms. The floor of 1
    // keeps the duration positive for a lock that is already at the landing height or below it.
    common::moveXY({.obj = lock.group,
                    .y = landY,
                    .dur = std::max(1.0, landY - lock.group->y),
                    .ease = easing::inQuad,
                    .transIndex = kLockYSlot,
                    .func = [this, group = lock.group] {
                        sounds_.playSound("lock_down");
                        common::gradualAlpha(
                            {.obj = group, .v1 = 0, .dur = 500, .del = kFadeDelayMs, .transIndex = kLockAlphaSlot});
                    }});
}

void Door::shakeLock(ShakeLockParams params) {
    const Ref<Group>& group = locks_.at(params.id - 1).group;
    double delay = params.del;
    // A start that is asked for runs as the shake begins, which needs a delay.
    if (params.start && delay <= 0) delay = 1;
    // The lock swings 5 degrees to either side and is brought back to rotation 0, the upright
    // position in which it was built.
    common::rotateLoop({.obj = group,
                        .v1 = -kSwingAngle,
                        .v2 = kSwingAngle,
                        .dur = params.dur,
                        .del = delay > 0 ? std::optional(delay) : std::nullopt,
                        .transIndex = kLockRotSlot,
                        .times = kSwings,
                        .startValue = 2,
                        .decr = 1,
                        .restoreToRot = 0,
                        .start = std::move(params.start),
                        .func = std::move(params.func)});
}

// Only the shake of lock 7 carries `func`, so that lock must still be closed; were it open, it
// would be skipped and `func` would not run.
void Door::shakeLocks(Callback func) {
    Random& random = level_.runtime.random();
    const auto rattle = [this] { sounds_.playSound("lock_error"); };
    for (int lock = 1; lock <= kGemCount; ++lock) {
        if (isLockOpen(lock)) continue;
        if (lock == kGemCount) {
            sounds_.playSound("tap_error", {.delay = 20});
            shakeLock({.id = lock, .dur = kLastLockSwingMs, .del = kLastLockDelayMs, .func = func, .start = rattle});
        } else {
            shakeLock({.id = lock,
                       .dur = static_cast<double>(random.between(40, 70)),
                       .del = static_cast<double>(random.between(0, 600)),
                       .start = rattle});
        }
    }
}

// Takes stages 1 to 8. Stage 3, for example, turns to entry 2 of the table, -45 degrees, and stage
// 8 turns back to 0. `then` goes either to the skull's turn or, at home, to the ring's, so it runs
// once.
void Door::rotateRing(int stage, Callback then) {
    // The first turn, from 0 to -116 degrees, and the way home from 102 are much wider than the 33
    // to 45 degrees between neighbouring locks, and so get more time.
    const bool isLong = stage == 1 || stage == kHomeStage;
    const double dur = isLong ? kLongTurnMs : kShortTurnMs;
    const double angle = stage == kHomeStage ? 0 : kRotTable.at(stage - 1);
    // The delay of 1 ms is there for the start callback, which sets the skull turning together
    // with the ring.
    common::rotateObj({.obj = ring_,
                       .v1 = angle,
                       .dur = dur,
                       .del = 1,
                       .ease = easing::outQuad,
                       .transIndex = kRingSlot,
                       .start =
                           [this, isLong, stage, dur, then] {
                               sounds_.playSound(isLong ? "skull_rotate_l" : "skull_rotate_s");
                               rotateSkull(stage, dur, stage == kHomeStage ? Callback{} : then);
                           },
                       .func = stage == kHomeStage ? then : Callback{}});
}

void Door::rotateSkull(int stage, double dur, Callback then) {
    const double angle = stage == kHomeStage ? 0 : kRotTable.at(stage - 1);
    common::rotateObj({.obj = skull_,
                       .v1 = angle,
                       .dur = dur,
                       .ease = easing::outQuad,
                       .transIndex = kRingSlot,
                       .func = [this, stage, then] {
                           // At home the ring carries the callback and the skull gets an empty
                           // one, so no pause is started here.
                           if (!then) return;
                           // From the start of the turn `then` comes after about 3700 + 1000 =
                           // 4700 ms at stage 1 and 1970 + 1500 = 3470 ms at the other locks.
                           group_->myTimers[1] =
                               level_.runtime.timers().after(stage == 1 ? kFirstTuneDelayMs : kTuneDelayMs, then);
                       }});
}

void Door::animateGlow(int gem) {
    Glow& glow = glows_.at(gem - 1);
    // A glow that already pulses is left alone, as restarting its loops would make it jump.
    if (std::exchange(glow.isAnimating, true)) return;
    // A restore may still be fading towards the normal look and would work against the new loops.
    common::cancelAllTrans(glow.obj);
    common::alphaLoop({.obj = glow.obj, .v1 = 1, .v2 = 0.5, .dur = kGlowLegMs, .transIndex = kGlowAlphaSlot});
    common::scaleLoop({.obj = glow.obj,
                       .v1 = glow.normalSc,
                       .v2 = glow.normalSc * kGlowGrowth,
                       .dur = kGlowLegMs,
                       .transIndex = kGlowScaleSlot});
}

void Door::restoreGlow(int gem) {
    Glow& glow = glows_.at(gem - 1);
    if (!std::exchange(glow.isAnimating, false)) return;
    // The loops have no end of their own, so they must be cancelled before the glow can settle
    // from wherever they left it.
    common::cancelAllTrans(glow.obj);
    common::gradualAlpha({.obj = glow.obj, .v1 = 1, .dur = kGlowLegMs, .transIndex = kGlowAlphaSlot});
    common::scaleObj({.obj = glow.obj, .sc = glow.normalSc, .dur = kGlowLegMs, .transIndex = kGlowScaleSlot});
}

// The skull shrinks for 1000 ms, then the rise waits 500 ms and takes 25000 ms, so `onRisen` comes
// about 26.5 s after the call.
void Door::raise(Callback onShrunk, Callback onRisen) {
    common::scaleObj({.obj = skull_,
                      .sc = kShrunkSkullScale,
                      .dur = 1000,
                      .transIndex = common::scTransIndex,
                      .func = [this, onShrunk, onRisen] {
                          // The cave has to be visible before the door moves, or the opening hole
                          // would show nothing behind it.
                          for (const Ref<DisplayObject>& far : caveBack_)
                              far->isVisible = true;
                          call(onShrunk);
                          for (const Ref<DisplayObject>& part : {door_, ring_}) {
                              common::moveXY({.obj = part,
                                              .y = part->y - kRiseHeight,
                                              .dur = kRiseMs,
                                              .del = kRiseDelayMs,
                                              .ease = easing::outSine,
                                              .transIndex = kRiseSlot});
                          }
                          // The skull moves by the same height, time and easing as door and ring,
                          // so the three stay together. It has a call of its own because the sound
                          // and `onRisen` must come once, not once for each part.
                          common::moveXY({.obj = skull_,
                                          .y = skull_->y - kRiseHeight,
                                          .dur = kRiseMs,
                                          .del = kRiseDelayMs,
                                          .ease = easing::outSine,
                                          .transIndex = kRiseSlot,
                                          .start = [this] { sounds_.playSound("gate_opens"); },
                                          .func = onRisen});
                      }});
}

}  // namespace romp::treasure
