/*
 * Plays the end of the run, from the granny's arrival at the gem to the win, and her small
 * reactions to treasure on the way. Each stage starts the next through a callback: the girl's run
 * ends in setting up the sling, the second hit on the rocks releases the gem, and a timer watches
 * the gem until it settles and can be collected. state_ moves forward with these stages and is no
 * longer Normal from the first, which keeps the swipe steering out. The stages share gem_, the
 * sling from handOver_ and levelTimer_, and they rely on this order.
 */
#include "levels/cave/run/LavaRun.h"

#include <cmath>

#include "characters/Characters.h"
#include "characters/actions/cheers.h"
#include "characters/actions/moving.h"
#include "characters/sling/Sling.h"
#include "characters/sling/SlingObject.h"
#include "game/LevelContext.h"
#include "game/LevelDescription.h"
#include "game/kit/LevelKit.h"
#include "graphics/CommonGraphics.h"
#include "levels/cave/run/lavaRunMeasures.h"
#include "platform/Runtime.h"
#include "platform/physics/Body.h"
#include "shell/GameData.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/geometry.h"

namespace romp::cave {
namespace {

// Least time in milliseconds since the last collected object before she reacts to another.
constexpr double kCollectQuietMs = 2000;

}  // namespace

// The finale.

void LavaRun::onGemReached() {
    runner_->stop();
    stopRun(handOver_.granny);
    state_ = RunState::GemReached;
    view_.setFocus(course_.holder);
    const Screen& screen = level_.toolkit.screen;
    // The screen's left edge in the holder's own coordinates. With the holder at x 9000, shown at
    // 1500 on a screen whose left edge is 0, it is 7500, so the girl starts at 7000 and the
    // captain at 6500, both out of sight.
    const double leftEdgeX = course_.holder->x - (course_.holder->localToContent().x - screen.leftEdge);
    for (Character* follower : {&handOver_.girl, &handOver_.captain}) {
        for (const auto& posture : follower->postures()) {
            // Both followers are made fully visible, in all their postures, before they run in,
            // and their random animations are allowed again.
            posture->group->alpha = 1;
            posture->skipRandomAnim = false;
        }
    }
    const double y = runner().group->y;
    handOver_.girl.right().group->setPosition({leftEdgeX - 500, y});
    handOver_.captain.right().group->setPosition({leftEdgeX - 1000, y});
    // The girl runs past the gem and stops 700 to its right, from where she shoots back to the
    // left. Her arrival, not the captain's, sets the next stage going.
    run(handOver_.girl, {.toPoint = gem_->x + 700, .onComplete = [this](Posture&) { activateSling(); }});
    run(handOver_.captain, {.toPoint = gemTriggerX_ - 450});
    cheerSmall(handOver_.granny, {.onComplete = [this](Posture&) {
                   handOver_.granny.setExpression(Expression::Ahoy, {.delay = 1300, .side = ExprSide::Active});
               }});
}

void LavaRun::activateSling() {
    state_ = RunState::ActivateSling;
    Sling& sling = handOver_.sling;
    sling.init(TargetType::GemRocks);
    const Screen& screen = level_.toolkit.screen;
    Group& cast = *course_.castGroup;
    // One ground height, 30 below the granny's origin, serves the ground body and both shadows, so
    // that the shadows lie where things land.
    const double groundTop = runner().group->y + 30;
    // Centred 50 below groundTop and 100 high, so its upper edge lies at groundTop. Five screens
    // of width catch a stone that flies far.
    const auto ground = cast.add<Rectangle>(gem_->x, groundTop + 50, screen.screenW * 5, 100);
    sling.initGround(ground, {.density = 3, .friction = 1, .bounce = 0, .filter = kGroundFilter});
    // An unseen static wall by the upper left of crack2. It carries the same filter as the rocks,
    // so whatever collides with them collides with it too.
    const auto blocker = cast.add<Rectangle>(course_.crack2->x - 80, course_.crack2->y - 250, 500, 340);
    blocker->isVisible = false;
    common::addPhBody({.obj = blocker, .isStatic = true, .filter = kTargetFilter});

    const auto target = [&](const Ref<DisplayObject>& piece, std::vector<Point> polygon) {
        DisplayObject* hit = piece.get();
        sling.initTarget(
            {.target = piece,
             .params =
                 {.polygon = std::move(polygon), .density = 2, .friction = 1, .bounce = 0.2, .filter = kTargetFilter},
             .targetHitCompleteFunc = [this, hit] { onTargetHit(*hit); }});
        // Rotation is set free so that the angular impulse given in onTargetHit can turn the
        // piece.
        if (Body* body = piece->body()) body->setFixedRotation(false);
    };
    target(course_.crack2, {{-110, -80}, {30, -80}, {30, 50}, {-110, 50}});
    target(course_.crack1, {{-30, -80}, {150, -80}, {150, 50}, {-30, 50}});

    const CommonGraphics& graphics = level_.graphics;
    const auto gemShadow = graphics.createShadowGraphic(
        *course_.groundGroup, {.w = common::ws(gem_) * 0.8, .h = 45, .type = ShadowType::Grey});
    // Inserted at the gem's own place in the group, so the shadow is drawn beneath the gem.
    course_.groundGroup->insert(course_.groundGroup->placeOf(*gem_), gemShadow);
    gemShadow_.emplace(ShadowParams{.shadow = gemShadow, .obj = gem_, .groundY = groundTop});

    // Created before the stone in the same group, which puts the shadow behind it.
    const auto stoneShadow = graphics.createShadowGraphic(cast, {.type = ShadowType::Grey});
    stone_ = graphics.createSlingRock(cast);
    stoneShadow->xScale *= 1.5 * common::ws(stone_) / common::ws(stoneShadow);
    stoneShadow->yScale *= 30 / common::hs(stoneShadow);
    stoneShadow_.emplace(ShadowParams{.shadow = stoneShadow, .obj = stone_, .groundY = groundTop});
    sling.initBall(
        {.ball = stone_,
         .params =
             {.radius = common::ws(stone_) / 2, .density = 2, .friction = 0.5, .bounce = 0.2, .filter = kStoneFilter},
         .onLaunch =
             [this] { stoneWatch_ = level_.runtime.timers().every(15, [this] { stoneShadow_->updateShadow(); }); },
         .onReset =
             [this] {
                 stoneWatch_.cancel();
                 stoneShadow_->hideShadow();
             }});

    // The launcher is built when the girl has finished turning to the left, in the group that
    // holds her posture, so that she and the sling are layered together.
    stopWalk(handOver_.girl, {.side = Side::Left, .onComplete = [this](Posture& girl) {
                                  startTransEnded_ = false;
                                  handOver_.sling.initLauncher(
                                      handOver_.girl,
                                      {.side = Side::Left,
                                       .groupToUse = GroupRef(*girl.group->parent()),
                                       .highlightY = -480,
                                       .onLoad =
                                           [this](LoadedFrom) {
                                               SlingObject* sling = handOver_.girl.left().slingObject();
                                               if (!sling) return;
                                               // The fork lies in the sling's space and the hand is
                                               // drawn in frontGroup, so the point is converted
                                               // first. The hint lasts until the first touch.
                                               const Point fork =
                                                   common::XYLocalToGroup(sling->fork(), course_.frontGroup);
                                               hint_ = level_.helpHand.startHelp({.x = fork.x + 90,
                                                                                  .y = fork.y,
                                                                                  .type = HelpType::SwipeSling,
                                                                                  .distX = 240,
                                                                                  .distY = 240,
                                                                                  .group = course_.frontGroup.get()});
                                           },
                                       .onTouchBegan = [this] { hint_.stop(); },
                                       .onFrameStart = [this] { startTransEnded_ = true; }});
                              }});
}

void LavaRun::onTargetHit(DisplayObject& target) {
    // A random turn: a draw of 15 gives an impulse of 1.5, within a range of 1 to 2.
    if (Body* body = target.body()) body->applyAngularImpulse(level_.runtime.random().between(10, 20) * 0.1);
    sounds_.playSound("gemRocks_hit");
    handOver_.sling.setTargetDead(target.shared_from_this());
    ++hits_;
    // The piece keeps its solid body for 250 ms to react to the hit, then becomes a sensor behind
    // the rest and no longer blocks the stone or the gem.
    target.myTimer = level_.runtime.timers().after(250, [&target] {
        target.toBack();
        if (Body* body = target.body()) body->setSensor(true);
    });
    // There are two rocks, so the second hit ends the shooting. Testing for exactly 2 keeps a
    // further hit from starting the ending again.
    if (hits_ != 2) return;
    handOver_.sling.launcherStop();
    handOver_.sling.destroyInProgress();
    handOver_.girl.setExpression(Expression::Happy);
    // The gem is let go 150 ms after the last hit and the sling fades 250 ms later. By then, at
    // 400 ms, the second rock's own 250 ms timer has already run.
    levelTimer_ = level_.runtime.timers().after(150, [this] {
        releaseGem();
        levelTimer_ = level_.runtime.timers().after(250, [this] {
            levelTimer_ = {};
            handOver_.sling.destroy({.method = DestroyMethod::FadeOut});
        });
    });
}

// Gives the gem a body for the first time, a triangle with its tip up, which is free to rotate.
// From here physics moves it and watchGem waits for it to land.
void LavaRun::releaseGem() {
    state_ = RunState::GemReleased;
    Body* body = common::addPhBody({.obj = gem_,
                                    .bodyShape = Vertices{0, -45, -45, 40, 45, 40},
                                    .filter = kGemFilter,
                                    .density = 2,
                                    .friction = 1,
                                    .bounce = 0.5,
                                    .fixRot = false});
    // The push is applied 30 to the right of the gem's origin, so it tips the gem as well as
    // moving it.
    if (body) body->applyLinearImpulse({0, 0.01}, Point{gem_->x + 30, gem_->y});
    settleTicks_ = 0;
    gemWatch_ = level_.runtime.timers().every(15, [this] { watchGem(); });
}

// Runs every 15 ms and counts the ticks in which the gem is less than 100 above the ground. It
// ends the level when the gem is nearly still on both axes, or after 30 such ticks, about 450 ms,
// so a gem that keeps rocking can't hold up the win.
void LavaRun::watchGem() {
    const std::optional<double> height = gemShadow_->updateShadow();
    if (!height || *height >= 100) return;
    if (!sounds_.isSoundPlaying("gem_ground")) sounds_.playSound("gem_ground");
    Body* body = gem_->body();
    // Without a body the velocity counts as zero, so the gem is taken as settled.
    const Point velocity = body ? body->linearVelocity() : Point{};
    if (settleTicks_ == 30 || (std::abs(velocity.x) < 2 && std::abs(velocity.y) < 2)) {
        // The body is switched off before the collecting flight, as physics would otherwise pull
        // against it. Cancelling the watch makes this ending run once.
        if (body) body->setActive(false);
        gemWatch_.cancel();
        gemShadow_->hideShadow();
        sounds_.stopSound("back_song", {.fadeOut = 400});
        level_.scene.startMapMusic();
        // Progress is stored before the flight starts and does not wait for its callback.
        level_.gameData.stepUnlockedLevel(level_.description.place.id);
        gemFlight_ =
            level_.kit.collect({.obj = gem_, .type = CollectType::Gem, .levelGr = level_.levelGr, .onComplete = [this] {
                                    level_.scene.onPuzzleComplete({.del = 1600, .askForReview = true});
                                }});
        return;
    }
    ++settleTicks_;
    // The cheers are staggered by 7 ticks, about 105 ms, so the three don't move in step.
    if (settleTicks_ == 1) cheerGemVictory(handOver_.girl);
    if (settleTicks_ == 8) cheerGemVictory(handOver_.granny);
    if (settleTicks_ == 15) cheerGemVictory(handOver_.captain);
}

void LavaRun::levelOnCollectObject(const CollectEvent& event) {
    if (event.type != CollectType::Treasure || state_ == RunState::Burning) return;
    // With the last object at 5000 ms, one at 7000 is still passed over and one at 7001 gets a
    // reaction.
    if (level_.runtime.nowMs() - level_.kit.lastCollectObjectTime() <= kCollectQuietMs) return;
    Character& granny = handOver_.granny;
    if (!granny.getActive().curAnim) return;
    const bool idle = granny.curAnimIsIdle();
    if (!idle && !granny.isMoving()) return;
    Random& random = level_.runtime.random();
    // The cheer is drawn for when she is idle; on the move she changes just her expression, and
    // her run or jump goes on.
    if (idle && random.upTo(2) == 1) {
        cheerSmall(granny);
    } else {
        granny.setExpression(random.upTo(2) == 1 ? Expression::Happy : Expression::Hooray, {.side = ExprSide::Active});
    }
}

}  // namespace romp::cave
