/*
 * Plays whole shooting phases through the player's touches: the hero raises the sling, a drag sets
 * force and angle, and on release the stone flies under physics until it hits a coconut or misses.
 * build() prepares the level, ground, targets, stone and launcher in that order, and callbacks
 * write what happens into events and loads, which the tests compare. Time moves by ticks, so
 * helpers wait for a state or an event. Several tests stop, destroy or restart the sling midway to
 * see what remains.
 */
#include "characters/sling/Sling.h"

#include "characters/PlayedStage.h"
#include "characters/actions.h"
#include "graphics/CommonGraphics.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/geometry.h"

namespace romp {
namespace {

using testing::ElementsAre;

/// The hero stands on the right and shoots at two coconuts that hang high on the left.
class Slingshot : public PlayedStage {
protected:
    static constexpr double kHeroX = 1700;
    static constexpr double kGroundY = 1400;
    static constexpr Point kHomes[] = {{800, 330}, {690, 250}};
    /// From the top angle and the least force, this drag brings the girl's stone to the first coconut.
    static constexpr Point kGoodDrag{220, 195};

    void build(CharacterType type = CharacterType::Girl) {
        const bool isGirl = type == CharacterType::Girl;
        openLevel(isGirl ? kJungleCast : kBeachCast);
        hero = &add(type, {.side = Side::Left, .from = isGirl ? From::Natives : From::Digging});
        hero->left().group->x = kHeroX;
        const CommonGraphics graphics(toolkit);
        sling.emplace(toolkit, type);
        sling->init(TargetType::Coconuts);
        sling->initGround(layer->add<Rectangle>(0, kGroundY + 50, 20000, 100), {.friction = 1, .bounce = 0});
        for (int i = 0; i < 2; ++i) {
            coconuts[i] = graphics.getCommonGraphic(*layer, "coconut", kHomes[i]);
            arm(i);
        }
        stone = graphics.createSlingRock(*layer);
        armStone();
        raise();
    }

    // Fills in the target, the body and three callbacks over whatever is passed, so callers can
    // set just the other fields, such as fadeOutDelay. The hit event carries the index, while down
    // and faded do not say which target they came from.
    void arm(int i, TargetParams params = {}) {
        params.target = coconuts[i];
        params.params = {.radius = 70, .density = 2, .friction = 1};
        params.targetHitCompleteFunc = note("hit" + std::to_string(i));
        params.targetHitGroundCompleteFunc = note("down");
        params.targetFadeOutCompleteFunc = note("faded");
        sling->initTarget(params);
    }

    void armStone() {
        sling->initBall({.ball = stone, .params = {.radius = 24, .density = 2, .friction = 0.5}, .onReset = [this] {
                             ++stoneResets;
                         }});
    }

    void raise() {
        const auto draw = [this] {
            drawing = runtime.enterFrame.connect([this] { hero->left().slingObject()->update(++frameCount); });
        };
        sling->initLauncher(
            *hero,
            {.side = Side::Left, .onLoad = [this](LoadedFrom from) { loads.push_back(from); }, .onFrameStart = draw});
    }

    Callback note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Point grip() const { return hero->left().headGr->localToContent(); }
    /// How far the end of either band lies from the pouch in the pulling hand.
    double bandsOffThePouch() const {
        const Posture& posture = hero->left();
        const Ref<Group>& body = posture.bodyGr.obj;
        const Arm& pulling = posture.arm(Limb::Left);
        const auto isPouch = [](const Ref<DisplayObject>& child) { return dynamic_cast<Circle*>(child.get()); };
        const auto& held = (pulling.handGr ? pulling.handGr : pulling.botGr)->children();
        const auto pouch = std::ranges::find_if(held, isPouch);
        EXPECT_NE(pouch, held.end());
        if (pouch == held.end()) return 0;
        const Point at = common::XYLocalToGroup(*pouch, body);
        double farthest = 0;
        int bands = 0;
        for (const auto& child : body->children()) {
            if (const auto* band = dynamic_cast<const Rectangle*>(child.get())) {
                const double angle = toRadians(band->rotation);
                // A band starts at its position and runs its width along its rotation: one 100
                // wide and turned by 90 degrees ends at (0, 100) from its start.
                const Point end = band->position() + Point{std::cos(angle), std::sin(angle)} * band->size.width;
                farthest = std::max(farthest, distance(end, at));
                ++bands;
            }
        }
        EXPECT_EQ(bands, 2);
        return farthest;
    }
    int awaitReady() {
        return tickUntil([this] { return sling->aim().activateTouch; });
    }
    void shoot(Point drag = kGoodDrag) {
        awaitReady();
        player.drag(grip(), grip() + drag);
    }
    // An event noted earlier satisfies this at once, so a test that waits for a second hit has to
    // empty events first.
    void await(const std::string& event) {
        tickUntil([&] { return std::ranges::count(events, event) > 0; });
    }

    void dropAll() {
        // Drawing stops first, since its callback reaches into the hero's sling each frame; the
        // sling goes before the stone and coconuts it works on. TearDown runs this again after
        // tests that called it, when everything is already empty.
        drawing = {};
        sling.reset();
        stone = coconuts[0] = coconuts[1] = nullptr;
    }
    void TearDown() override {
        dropAll();
        PlayedStage::TearDown();
    }

    Character* hero = nullptr;
    std::optional<Sling> sling;
    Ref<DisplayObject> stone;
    Ref<DisplayObject> coconuts[2];
    Subscription drawing;
    int frameCount = 0;
    int stoneResets = 0;
    std::vector<std::string> events;
    std::vector<LoadedFrom> loads;
};

TEST_F(Slingshot, ADragSetsForceAndAngleWithinTheHerosRange) {
    for (const auto& [type, top] : {std::pair{CharacterType::Captain, 45}, {CharacterType::Girl, 55}}) {
        build(type);
        player.tap(grip());
        EXPECT_FALSE(sling->isLaunched()) << "the sling is not raised yet";
        awaitReady();
        const Point start = grip();
        player.down(start);
        player.slide(start, start + Point{110, 100}, 400);
        // From the resting force of 2, a pull of 110 gives 4.5, and 100 down lowers the angle by
        // 10: to 35 for the captain, 45 for the girl. The second slide goes beyond the range, so
        // force stops at 7 and the angle at 30 below the top.
        EXPECT_NEAR(sling->aim().curForce, 4.5, 1e-6);
        EXPECT_NEAR(sling->aim().curAngle, top - 10, 1e-6);
        EXPECT_TRUE(hears("s_stretch"));
        player.slide(start + Point{110, 100}, start + Point{340, 500}, 200);
        EXPECT_EQ(sling->aim().curForce, 7);
        EXPECT_EQ(sling->aim().curAngle, top - 30);

        player.up(start + Point{340, 500});
        EXPECT_TRUE(sling->isLaunched() && hears("s_release"));
        const Point velocity = stone->body()->linearVelocity();
        // The stone flies up and to the left, both negative, so negating the two gives the angle
        // above the horizontal.
        EXPECT_NEAR(toDegrees(std::atan2(-velocity.y, -velocity.x)), top - 30, 2) << "after one tick of gravity";
        EXPECT_NEAR(awaitReady(), 36, 1) << "1200 ms";
        EXPECT_EQ(sling->aim().curForce, 2);
        EXPECT_EQ(sling->aim().curAngle, top - 30);
        EXPECT_THAT(std::exchange(loads, {}), ElementsAre(LoadedFrom::Start, LoadedFrom::Reload));
        dropAll();
        closeLevel();
    }
}

TEST_F(Slingshot, TheBandsStayOnTheHandAfterAQuickPull) {
    build();
    awaitReady();
    const Point start = grip();
    player.down(start);
    player.move(start + Point{220, 0});
    const PosedPart& forearm = hero->left().arm(Limb::Left).botGr;
    int turning = 0;
    for (int i = 0; i < 10; ++i) {
        // Counted before each tick: unless the forearm was still turning for at least three of
        // them, the band checks would prove nothing about a moving arm.
        turning += forearm->transitions.isActive(PosedPart::rotTransIndex);
        tick();
        EXPECT_LT(bandsOffThePouch(), 1e-6) << "tick " << i;
    }
    EXPECT_GE(turning, 3) << "the forearm turns on after the force has settled";
    const Point pouch = player.find("aimLine").at(0).centre();
    player.move(start + Point{220, 0.01});
    EXPECT_LT(distance(player.find("aimLine").at(0).centre(), pouch), 1);
}

TEST_F(Slingshot, AnAimedStoneKnocksOneTargetDownWhichReturnsToBeHitAgain) {
    build();
    // The angle survives a shot but the force drops back, so the second drag repeats the
    // horizontal pull and leaves out the 195 down that already set the angle.
    for (const Point drag : {kGoodDrag, Point{kGoodDrag.x, 0}}) {
        shoot(drag);
        await("hit0");
        EXPECT_TRUE(hears("coco_hit"));
        EXPECT_FALSE(coconuts[1]->body()->isActive());
        await("down");
        EXPECT_GT(coconuts[0]->y, kGroundY - 200);
        tickUntil([&] { return !sling->isHit(coconuts[0]); });
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("hit0", "down", "faded"));
        EXPECT_EQ(coconuts[0]->position(), kHomes[0]);
        EXPECT_EQ(coconuts[0]->alpha, 1);
    }
}

TEST_F(Slingshot, AMissedStoneIsPutAwayEvenWhenTheNextShotComesFirst) {
    build();
    shoot({220, 0});
    awaitReady();
    ASSERT_TRUE(sling->isLaunched());
    // This shot takes the stone while it is still in flight from the first, which resets it at
    // once; the second reset comes when the new flight is over.
    player.tap(grip());
    EXPECT_EQ(stoneResets, 1);
    EXPECT_LT(distance(stone->position(), grip()), 400);
    tickUntil([&] { return stoneResets == 2; });
    EXPECT_EQ(stone->alpha, 0);
    EXPECT_LT(stone->y, 0);
    EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(Slingshot, AFallenTargetThatANativeWalksIntoBeforeItFadesStaysDown) {
    build();
    const auto native = layer->add<Rectangle>(-500, kGroundY - 100, 3000, 200);
    runtime.physics().addBody(*native, BodyType::Static, {{.isSensor = true}})->setActive(false);
    native->x = 500;
    arm(0, {.collisionObjects = {native},
            .fadeOutDelay = 2500,
            .collisionObjectCompleteFunc = [&](DisplayObject& other) { events.push_back(other.myName); }});
    native->myName = "native";
    shoot();
    await("down");
    native->body()->setActive(true);
    await("native");
    // Twice the fade delay passes with no faded event: meeting the native has called the fade off,
    // and the coconut stays marked as hit.
    wait(5000);
    EXPECT_THAT(events, ElementsAre("hit0", "down", "native"));
    EXPECT_TRUE(sling->isHit(coconuts[0]));
    EXPECT_EQ(coconuts[0]->alpha, 1);
    EXPECT_GT(coconuts[0]->y, kGroundY - 200);
}

TEST_F(Slingshot, DeadTargetsLeaveOrLieAndTheEndFadesTheRest) {
    toolkit.settings.cheatSling = true;
    build();
    arm(1, {.keepVisibleWhenTouchGround = true});
    for (int i = 0; i < 2; ++i) {
        // An empty drag is Point{0, 0}, not the default kGoodDrag: a plain press and release,
        // which with cheatSling on is expected to hit the coconuts in turn.
        shoot({});
        await("hit" + std::to_string(i));
        sling->setTargetDead(coconuts[i]);
        wait(2500);
    }
    EXPECT_TRUE(coconuts[0]->alpha == 0 && coconuts[0]->y < 0 && sling->isHit(coconuts[0]));

    shoot({});
    sling->launcherStop();
    sling->destroy({.method = DestroyMethod::FadeOut});
    wait(600);
    EXPECT_EQ(stone->alpha, 0);
    EXPECT_EQ(coconuts[1]->alpha, 1);
    EXPECT_GT(coconuts[1]->y, kGroundY - 200);
    EXPECT_FALSE(sling->isHit(coconuts[0]) || sling->isHit(coconuts[1]) || coconuts[1]->hasCL);
}

TEST_F(Slingshot, StoppingInTheRecoilCallsOffTheReloadAndTheSlingCanBeRaisedAgain) {
    build();
    shoot({});
    tick(5);
    bool lowered = false;
    sling->launcherStop([&] { lowered = true; });
    // A reload takes about 1200 ms, so 2000 ms would show a second entry in loads had the stop not
    // called it off.
    wait(2000);
    EXPECT_TRUE(lowered && hero->curAnimIsIdle());
    EXPECT_FALSE(sling->aim().activateTouch);
    EXPECT_THAT(loads, ElementsAre(LoadedFrom::Start));
    EXPECT_THAT(visiblePictures(*hero->left().group), testing::Not(testing::Contains(testing::StartsWith("sling"))));
    EXPECT_THAT(player.find("js_stars.json"), testing::IsEmpty());

    raise();
    shoot();
    await("hit0");
}

TEST_F(Slingshot, AStopAfterTheHeroHasTurnedAwayTakesHerSlingAndCompletes) {
    build();
    shoot();
    walk(*hero, {.side = Side::Right});
    tick(10);
    bool lowered = false;
    sling->launcherStop([&] { lowered = true; });
    // Checked with no tick in between: the left posture loses its sling at once although the hero
    // has been sent to the right, while the callback may come later.
    EXPECT_FALSE(hero->left().slingObject()->shown() || hero->left().skipRandomAnim);
    EXPECT_EQ(hero->left().getForceHandType(Limb::Right), std::nullopt);
    tickUntil([&] { return lowered; });
    EXPECT_EQ(hero->activeSide(), Side::Right);
}

TEST_F(Slingshot, ANewPhaseMayOvertakeTheEndOfTheLastOnItsGround) {
    build();
    shoot();
    await("hit0");
    sling->launcherStop();
    sling->destroyInProgress();
    tick(10);
    // excludeGround keeps the ground, which is why the new phase below starts without
    // initGround().
    sling->destroy({.method = DestroyMethod::FadeOut, .excludeGround = true});
    tick(3);

    // The hit0 of the last phase would otherwise end the wait at once.
    events.clear();
    sling->init(TargetType::Coconuts);
    armStone();
    arm(0);
    raise();
    shoot();
    await("hit0");
    EXPECT_TRUE(coconuts[0]->alpha == 1 && hears("coco_hit"));
    EXPECT_LT(tickUntil([&] { return events.back() == "down"; }), 29) << "by the ground, before its time is up";
}

TEST_F(Slingshot, ADeadTargetStillLeavesWhenANewPhaseOvertakesItsFall) {
    build();
    shoot();
    await("hit0");
    sling->setTargetDead(coconuts[0]);
    tick(10);
    sling->launcherStop();

    sling->init(TargetType::Coconuts);
    armStone();
    arm(0);
    await("faded");
    EXPECT_TRUE(coconuts[0]->alpha == 0 && coconuts[0]->y < 0);
}

TEST_F(Slingshot, LeavesNothingBehindAtAnyTick) {
    const int ready = 24, release = ready + 8, stop = release + 60, end = stop + 3;
    // Replays the same shot, cut off after 0, 1, 2 and so on up to 112 steps: touch down at step
    // 24, release at 32, stop at 92, destroy at 95.
    for (int last = 0; last < end + 18 && !HasFailure(); ++last) {
        SCOPED_TRACE(last);
        build();
        Point start;
        events.clear();
        for (int i = 0; i < last; ++i) {
            if (i == stop) sling->launcherStop();
            if (i == end) sling->destroy({.method = DestroyMethod::FadeOut});
            if (i == ready) {
                player.down(start = grip());
            } else if (i > ready && i < release) {
                // Steps 25 to 31 move by 1/7 up to 7/7 of the drag, so the full pull is reached
                // before the release. These touch steps call no tick() themselves.
                player.move(start + kGoodDrag * ((i - ready) / 7.0));
            } else if (i == release) {
                player.up(start + kGoodDrag);
            } else {
                tick();
            }
        }
        if (last > stop) {
            EXPECT_THAT(events, testing::Contains("faded"));
        }
        // The level dies first, and the cast and the display may see more ticks.
        dropAll();
        // Odd runs see 30 more ticks after the drop and even ones none. The player.up() that
        // follows lifts a finger still down when a run ended between press and release.
        tick(last % 2 * 30);
        player.up(start);
        closeLevel();
    }
}

}  // namespace
}  // namespace romp
