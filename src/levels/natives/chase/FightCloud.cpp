/*
 * Fills a fight with dust and with things that fly out of it, fall and are thrown again. The
 * things are made once, hidden and with resting bodies, and are then reused: each waits for a
 * random time, is launched by a force, watched until it falls back and faded out. One timer handle
 * per thing serves both the wait and the watch, so landing or stopping ends whichever is running.
 * Timers hold references to the entries of the list, which therefore must not grow or move after
 * construction.
 */
#include "levels/natives/chase/FightCloud.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/physics/Body.h"
#include "toolkit/common/RandomTable.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/ordering.h"
#include "toolkit/common/tweens.h"

namespace romp::natives {
namespace {

struct Kind {
    std::string_view id;
    double scale;
    /// Whole numbers, a tenth of the force each: upwards and sideways, under half-size art and under full-size art.
    int halfUp[2], halfSide[2], fullUp[2], fullSide[2];
};

constexpr Kind kKinds[] = {
    {"bone", 0.63, {90, 110}, {15, 35}, {420, 480}, {30, 80}},
    {"bucket", 0.8, {90, 140}, {20, 40}, {470, 530}, {30, 90}},
    {"feather_1", 1, {14, 20}, {0, 7}, {45, 70}, {0, 15}},
    {"feather_2", 1, {14, 20}, {0, 7}, {45, 70}, {0, 15}},
    {"fish_1", 0.7, {75, 90}, {15, 25}, {320, 400}, {40, 70}},
    {"fish_2", 0.8, {52, 62}, {8, 15}, {210, 250}, {25, 50}},
    {"padofla", 1.1, {15, 25}, {0, 7}, {80, 100}, {10, 20}},
};
constexpr int kItemCount = 14;

const Kind& kindOf(std::string_view id) {
    for (const Kind& kind : kKinds) {
        if (kind.id == id) return kind;
    }
    // An unknown id is treated as the first kind in the table.
    return kKinds[0];
}

bool isFeather(std::string_view id) {
    return id.starts_with("feather");
}

constexpr int kFadeSlot = 1;
/// The longest wait before a throw: most of the time that a catch leaves before the curtain falls.
constexpr double kLongestLaunchWaitMs = 0.7 * 2800;
constexpr double kWhooshGapMs = 1000;
constexpr double kWatchMs = 50;
constexpr double kLongestFlightMs = 1500;
/// A falling thing lands once it is back this far above its group's origin.
constexpr double kLandingY = -400;
constexpr double kCloudRise = 100;
/// Degrees a second for each unit of a feather's twist.
constexpr double kFeatherTwirl = 1000;
constexpr double kCloudSwellMs = 600;

}  // namespace

FightCloud::FightCloud(Runtime& runtime, const Sheet& natives, Group& home, SoundsTable& sounds)
    : runtime_(runtime), sounds_(sounds) {
    std::vector<std::string> ids;
    for (const Kind& kind : kKinds)
        ids.emplace_back(kind.id);
    RandomTable<std::string> bag(runtime, ids);
    items_.reserve(kItemCount);
    for (int i = 0; i < kItemCount; ++i) {
        FlyingItem& item = items_.emplace_back();
        item.id = bag.giveRandomValue();
        item.obj = natives.createSingleObj(home, item.id);
        item.obj->scale(kindOf(item.id).scale);
        // The size at normal scale, which insertItem needs whenever the thing changes groups.
        item.normalSc = item.obj->xScale;
        item.obj->rotation = runtime.random().between(1, 180);
        item.obj->myName = "brawl_" + item.id;
        insertItem(item, home);
        item.obj->y = 0;
        item.obj->alpha = 0;
        Body* body = common::addPhBody({.obj = item.obj.ref(),
                                        .isSensor = true,
                                        .density = 1,
                                        .friction = 1,
                                        .bounce = 0.3,
                                        .linDamp = 0.1,
                                        .angDamp = 0.1,
                                        .fixRot = false});
        if (!body) continue;
        // Half the gravity lets feathers float down slowly.
        if (isFeather(item.id)) body->setGravityScale(0.5);
        // Bodies rest until launch, or the hidden things would fall away.
        body->setActive(false);
    }
}

// Divides by the group's scale to keep the same size in any group: a normal scale of 0.7 becomes
// 1.4 in a group scaled to 0.5. In a mirrored group the minus sign cancels the mirroring. The
// group's scale must not be zero.
void FightCloud::insertItem(FlyingItem& item, Group& group) {
    group.insert(item.obj.ref());
    item.obj->toBack();
    item.obj->xScale = item.normalSc / group.xScale;
    item.obj->yScale = item.normalSc / group.yScale;
}

void FightCloud::insertTo(Group& group) {
    for (FlyingItem& item : items_)
        insertItem(item, group);
}

// Stops everything first, so a second call while things are in the air starts them over instead of
// giving them two timers.
void FightCloud::throwAll(bool loop) {
    stop();
    for (FlyingItem& item : items_)
        throwItem(item, loop);
}

void FightCloud::stop() {
    for (FlyingItem& item : items_)
        landItem(item, false, false);
}

// The random wait spreads the throws out; without it all the things would leave the cloud
// together.
void FightCloud::throwItem(FlyingItem& item, bool loop) {
    const double waitMs = runtime_.random().between(0, static_cast<int>(kLongestLaunchWaitMs));
    item.timer = runtime_.timers().after(waitMs, [this, &item, loop] { launch(item, loop); });
}

void FightCloud::launch(FlyingItem& item, bool loop) {
    Random& random = runtime_.random();
    Group* group = item.obj->parent();
    if (!group) return;
    item.obj->toFront();
    for (const Ref<Emitter>& cloud : clouds_) {
        // Only a dust cloud in the same group can serve as a reference for the drawing order, and
        // one that is already removed is passed over.
        if (cloud->parent() == group && !cloud->isRemoved())
            common::reorderGroup(
                {.group = *group, .objToInsert = item.obj.ref(), .objReference = cloud, .skipXY = true});
    }
    // All things share this time, so at most one whoosh is started a second however many are
    // launched.
    if (runtime_.nowMs() - lastWhooshMs_ > kWhooshGapMs) {
        sounds_.playSound(random.between(1, 2) == 1 ? "flying_object1" : "flying_object2");
        lastWhooshMs_ = runtime_.nowMs();
    }
    common::gradualAlpha({.obj = item.obj.ref(), .v1 = 1, .dur = 60, .transIndex = kFadeSlot});
    item.obj->y = -100;
    const int direction = random.between(1, 2) == 1 ? -1 : 1;
    item.obj->x = direction < 0 ? random.between(-170, 0) : random.between(0, 170);

    const Kind& kind = kindOf(item.id);
    const bool halfSize = runtime_.display().isHalfSize();
    const int* up = halfSize ? kind.halfUp : kind.fullUp;
    const int* side = halfSize ? kind.halfSide : kind.fullSide;
    // The table holds tenths: a bone under half-size art gets 9 to 11 upwards and 1.5 to 3.5
    // sideways. Upwards is negative, as y grows downwards.
    const Point force{random.between(side[0], side[1]) * 0.1 * direction, -random.between(up[0], up[1]) * 0.1};
    Body* body = item.obj->body();
    if (!body) return;
    body->setActive(true);
    // Clears what is left of the last flight, which would otherwise add to the new throw.
    body->setLinearVelocity({0, 0});
    body->setAngularVelocity(0);
    if (isFeather(item.id)) {
        // Gives -30, 0 or 30 degrees a second under half-size art, and up to 150 either way under
        // full-size art.
        const double spin = halfSize ? random.between(-1, 1) * 0.03 : random.between(-15, 15) * 0.01;
        body->setAngularVelocity(spin * kFeatherTwirl);
    }
    item.prevY = item.obj->y;
    item.startTime = runtime_.nowMs();
    item.goingDown = false;
    // A little off its centre, so that it spins.
    const Point offset{random.between(0, 30) * 0.1, random.between(0, 30) * 0.1};
    body->applyForce(force, Point{item.obj->x - offset.x, item.obj->y - offset.y});
    item.timer = runtime_.timers().every(kWatchMs, [this, &item, loop] { watch(item, loop); });
}

void FightCloud::watch(FlyingItem& item, bool loop) {
    // A y larger than at the last look means that the top of the flight is past. From then on the
    // thing is drawn in front.
    if (!item.goingDown && item.obj->y > item.prevY) {
        item.goingDown = true;
        item.obj->toFront();
    }
    // The fall has to be checked first: a launch starts at -100, which is already below the
    // landing height of -400, so the thing would otherwise land at once. One that turns back at
    // -300 lands as soon as its fall is noticed. The time limit also counts only in the fall.
    if (item.goingDown && (runtime_.nowMs() - item.startTime > kLongestFlightMs || item.obj->y > kLandingY)) {
        landItem(item, true, loop);
        return;
    }
    item.prevY = item.obj->y;
}

// Ends a flight in one of two ways: faded out, with the body put to rest and the next throw
// planned after the fade, or hidden at once for a stop.
void FightCloud::landItem(FlyingItem& item, bool fadeOut, bool loop) {
    item.timer.cancel();
    item.goingDown = false;
    const auto still = [this, &item, loop] {
        if (Body* body = item.obj->body()) {
            body->setLinearVelocity({0, 0});
            body->setAngularVelocity(0);
            body->setActive(false);
        }
        if (loop) throwItem(item, true);
    };
    if (fadeOut) {
        common::gradualAlpha({.obj = item.obj.ref(), .v1 = 0, .dur = 200, .transIndex = kFadeSlot, .func = still});
        return;
    }
    // A fade still under way carries the callback that plans the next throw, so it has to be
    // cancelled for a stop to last.
    item.obj->transitions.cancel(kFadeSlot);
    item.obj->alpha = 0;
    still();
}

// Adds a dust cloud to the target and restarts all the throws, but leaves the things in their
// present group; insertTo moves them. The caller gets the cloud back and has to stop or remove it,
// since stop deals only with the flying things.
Ref<Emitter> FightCloud::startFightCloud(Group& target, const DisplayObject& dust, bool onNatives) {
    if (!items_.empty()) throwAll(true);
    Ref<Emitter> cloud = target.add<Emitter>("js_dust_natives.json", Emitter::Space::Parent);
    // Clouds that were removed since the last fight are dropped here, so the list does not grow
    // with every catch.
    std::erase_if(clouds_, [](const Ref<Emitter>& old) { return old->isRemoved(); });
    clouds_.push_back(cloud);
    cloud->x = dust.x;
    cloud->y = dust.y - kCloudRise;
    cloud->xScale = dust.xScale;
    cloud->yScale = dust.yScale;
    cloud->alpha = 1;
    // The cloud starts at the size of the given dust and swells. Both targets come from the
    // horizontal scale: a dust scale of 0.5 gives 0.7 across and 1 upwards on the natives, or 2
    // upwards elsewhere.
    common::scaleObj({.obj = cloud,
                      .xSc = dust.xScale * 1.4,
                      .ySc = dust.xScale * (onNatives ? 2 : 4),
                      .dur = kCloudSwellMs,
                      .transIndex = 1});
    return cloud;
}

}  // namespace romp::natives
