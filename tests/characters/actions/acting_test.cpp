/*
 * Plays the characters' actions on a stage with physics and checks what can be seen and heard at
 * chosen frames: reactions, hands, sounds, sand, stars and shadows. Most tests start an action,
 * tick to a frame or until a condition holds, and then compare. Tests that need another level's
 * sounds open that level before adding anyone. The expected tick counts are exact where the action
 * is, so a change in timing shows up here.
 */
#include <limits>
#include <set>

#include "characters/PlayedStage.h"
#include "characters/actions.h"
#include "platform/particles/Emitter.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using enum CharacterType;
using testing::ElementsAre;

class Acting : public PlayedStage {
protected:
    // The beach is the level unless a test opens another; doing so replaces the cast, so it has to
    // come before the first `add`.
    Acting() : PlayedStage(kBeachCast) {}

    /// The reactions that the character begins until the condition holds.
    std::vector<std::string> reactionsUntil(const Character& character, const std::function<bool()>& condition) {
        std::vector<std::string> ids;
        Ref<Animation> last;
        tickUntil([&] {
            if (condition()) return true;
            // An id is noted when the animation object changes, so a reaction that is started anew
            // counts again even under the same id. The exchange comes first in the test so that a
            // gap without animation is remembered too.
            if (const auto& anim = character.getActive().curAnim; std::exchange(last, anim) != anim && anim) {
                ids.push_back(anim->id);
            }
            return false;
        });
        return ids;
    }

    static HandType rightHand(const Character& character) {
        return character.getActive().getCurHand(Limb::Right)->type;
    }
};

TEST_F(Acting, AComboIsFiveCheersAndTheCelebrationEndsOnlyWhenReplaced) {
    Character& captain = add(Captain);
    bool done = false;
    cheerCombo(captain, {.type = 2, .onComplete = [&] { done = true; }});
    const std::string small = "cheer_small_captain", big = "cheer_big2_captain";
    EXPECT_THAT(reactionsUntil(captain, [&] { return done; }), ElementsAre(small, big, small, big, small));

    cheerGemVictory(captain);
    int laughingTicks = 0;
    for (int i = 0; i < 1500; ++i, tick()) {
        // 1500 ticks without a single idle one show that the celebration keeps itself going. Only
        // the `point` below ends it.
        ASSERT_FALSE(captain.curAnimIsIdle());
        laughingTicks += captain.getAnimId(true) == "laugh_captain";
    }
    EXPECT_GT(laughingTicks, 0);
    point(captain);
    tick(60);
    EXPECT_TRUE(captain.curAnimIsIdle());
}

TEST_F(Acting, TheCaptainLooksThroughTheSpyglassUntilToldAndHumsAfterHisWhat) {
    Character& captain = add(Captain, {.from = From::Digging});
    captain.playCharSoundGroup(SoundGroup::Mouth, {.randTableId = "randTableWhatCaptain"});
    startBinocular(captain);
    // At frame 8 the captain is still saying his what, so the hum has to hold back. Stopping the
    // mouth sound lets it through within two ticks.
    tickToFrame(captain, 8);
    ASSERT_TRUE(hears("captain_what"));
    EXPECT_FALSE(hears("captain_hm"));
    captain.stopCharSoundGroup(SoundGroup::Mouth);
    tick(2);
    EXPECT_TRUE(hears("captain_hm"));

    tick(200);
    // While the spyglass is up, `point` answers with nothing and the hand keeps holding it.
    // `endBinocular` is what brings the simple hand back.
    EXPECT_FALSE(point(captain));
    EXPECT_EQ(rightHand(captain), HandType::Binocular);
    endBinocular(captain);
    tickUntil([&] { return captain.curAnimIsIdle(); });
    EXPECT_EQ(rightHand(captain), HandType::Simple);
}

TEST_F(Acting, AScreamsReactionAndLateFaceDependOnWhoScreams) {
    openLevel(kShipCast);
    const struct {
        CharacterType type;
        ScreamType scream;
        std::string id;
        int endFr;
        Expression face;
    } cases[] = {{Girl, ScreamType::Short, "scream_captain", 68, Expression::AngryMouthOpen},
                 {Dufus, ScreamType::CutDown, "scream_dufus", 20, Expression::Scared},
                 {Dufus, ScreamType::Up, "scream_up_dufus", 30, Expression::Scared},
                 {Granny, ScreamType::Up, "scream_granny", 35, Expression::Angry}};
    for (const auto& test : cases) {
        Character& character = add(test.type);
        // All four calls ask for `endFr` 30, but only the upward scream of the dufus ends there;
        // the others have their own end frames. Likewise `angry` is always set, yet the dufus
        // looks scared.
        const AnimAnswer anim = scream(character, {.type = test.scream, .endFr = 30, .exprParams = {.angry = true}});
        EXPECT_EQ(std::pair(anim->id, anim->endFr), std::pair(test.id, test.endFr));
        // The face comes between 300 and 400 ms after the scream begins, hence one check on each
        // side of that span.
        wait(300);
        EXPECT_NE(character.getExpression(), test.face);
        wait(100);
        EXPECT_EQ(character.getExpression(), test.face);
        if (test.type == Granny) {
            EXPECT_EQ(character.right().arm(Limb::Left).botGr->rotation, -40);
        }
    }
}

TEST_F(Acting, OnlookersLaughInTurnAtTheBucketAndTheStarsGoByThemselves) {
    openLevel(kShipCast);
    Character& dufus = add(Dufus);
    Character& girl = add(Girl);
    Character& granny = add(Granny);
    pullBucket(dufus, {.laughChar = {&girl, &granny}});
    tickToFrame(dufus, 51);
    EXPECT_TRUE(hears("dufus_bucket"));
    // The onlookers take turns: the girl laughs 15 ticks after frame 51 and the granny 6 ticks
    // later, 21 after that frame.
    EXPECT_EQ(tickUntil([&] { return girl.getExpression() == Expression::Laugh; }), 15);
    EXPECT_EQ(tickUntil([&] { return granny.getExpression() == Expression::Laugh; }), 6);
    EXPECT_TRUE(findPicture(layer, "js_sleep_stars"));
    wait(3000);
    EXPECT_FALSE(findPicture(layer, "js_sleep_stars"));
}

TEST_F(Acting, NobodyLaughsWhenTheSlingHitsTheDufus) {
    Character& dufus = add(Dufus);
    Character& captain = add(Captain);
    // The sling comes first because a laugh begun for the coconut could still be on the captain's
    // face in the next round.
    for (const HitBy hitBy : {HitBy::Sling, HitBy::Coconut}) {
        hitOnHeadDufus(dufus, {.type = 1, .hitBy = hitBy, .laughChar = {&captain}});
        tickToFrame(dufus, 3);
        EXPECT_TRUE(hears(hitBy == HitBy::Sling ? "dufus_hit_sling" : "dufus_hit_coc"));
        tick(10);
        EXPECT_EQ(captain.getExpression() == Expression::Laugh, hitBy == HitBy::Coconut);
    }
}

TEST_F(Acting, DiggingThrowsTwoBurstsAheadAndEveryGrainLandsAndGoes) {
    for (const int facing : {1, -1}) {
        Character& dufus = add(Dufus, {.from = From::Digging});
        dufus.storePostureDepths();
        dig(dufus, {.side = facing > 0 ? Side::Right : Side::Left, .loops = 1});
        tickToFrame(dufus, 14);
        EXPECT_EQ(rightHand(dufus), HandType::Shovel);
        // Frame 14 is the first burst, and the ten bodies are its grains. The dufus himself adds
        // none.
        EXPECT_EQ(runtime.physics().bodyCount(), 10);
        if (facing > 0) {
            const Ref<DisplayObject> shovel = findPicture(dufus.right().group, "shovel");
            // Local coordinates start at the middle of the picture, so half its height down is the
            // end of the blade.
            const Point tip = shovel->localToContent({0, shovel->height() / 2});
            EXPECT_NEAR(tip.x - kHome.x, 490, 55) << "the sand flies from where the blade is";
            EXPECT_GT(tip.y, kHome.y);
        }
        for (const auto& grain : layer->children()) {
            if (!grain->body()) continue;
            // Multiplying by the facing turns a throw to the left into a positive distance, so one
            // range serves both directions.
            EXPECT_NEAR((grain->x - kHome.x) * facing, 490, 60);
            // Grains have to lie behind the rear posture, which is why the depths were stored
            // before digging.
            EXPECT_LT(layer->placeOf(*grain), layer->placeOf(*dufus.getBackDepthObj().group));
        }
        tickToFrame(dufus, 31);
        // The second burst comes on the tick after frame 31 and adds more than twenty bodies at
        // once, so the count is taken just before it.
        const int before = runtime.physics().bodyCount();
        tick();
        EXPECT_GT(runtime.physics().bodyCount(), before + 20);
        tickUntil([&] { return runtime.physics().bodyCount() == 0; }, 120);
    }
}

/// How far a point lies from the steel of the shovel in the dufus's hand, which takes the last quarter of its length.
double fromBlade(const Character& dufus, Point point) {
    // Call this only while the shovel is in the hand of the active posture, as the picture is
    // looked up there.
    const Ref<DisplayObject> shovel = findPicture(dufus.getActive().group, "shovel");
    const Point socket = shovel->localToContent({0, shovel->height() / 4});
    const Point edge = shovel->localToContent({0, shovel->height() / 2});
    const Point along = edge - socket, off = point - socket;
    // Projects the point onto the line from socket to edge: 0 is the socket, 1 the edge. Clamping
    // measures points beyond an end from that end. With the socket at (0, 0), the edge at (0, 100)
    // and the point at (30, 150), the share is 1.5, clamped to 1, and the distance is about 58.
    const double share = (off.x * along.x + off.y * along.y) / (along.x * along.x + along.y * along.y);
    return distance(point, socket + along * std::clamp(share, 0.0, 1.0));
}

TEST_F(Acting, EachBurstOfSandSpringsFromTheBlade) {
    constexpr double kAtTheBlade = 120;  // less than the steel is long
    for (const int facing : {1, -1}) {
        Character& dufus = add(Dufus, {.from = From::Digging});
        dufus.storePostureDepths();
        dig(dufus, {.side = facing > 0 ? Side::Right : Side::Left, .loops = 1});
        for (const int burstFrame : {14, 32}) {
            // The layer's children are noted before each burst, so that grains from the first one,
            // still in flight, are not measured as part of the second.
            std::set<const DisplayObject*> earlier;
            for (const auto& child : layer->children())
                earlier.insert(child.get());
            tickToFrame(dufus, burstFrame);
            double nearest = std::numeric_limits<double>::infinity();
            for (const auto& grain : layer->children()) {
                if (grain->body() && !earlier.contains(grain.get()))
                    nearest = std::min(nearest, fromBlade(dufus, grain->localToContent()));
            }
            EXPECT_LT(nearest, kAtTheBlade) << "facing " << facing << ", the burst of frame " << burstFrame;
        }
        tickUntil([&] { return runtime.physics().bodyCount() == 0; }, 120);
    }
}

TEST_F(Acting, ThePuzzledCaptainCallsForTheSpyglassOnlyAfterAPause) {
    Character& captain = add(Captain);
    std::optional<Side> zoomed;
    ShouldersRandomParams params{
        .pointSide = Side::Left, .lookSide = Side::Right, .callBinocularZoom = [&](Side side) { zoomed = side; }};
    shouldersRandom(captain, params);
    EXPECT_THAT(reactionsUntil(captain, [&] { return zoomed.has_value(); }),
                ElementsAre(testing::AnyOf("scream_up_captain", "idle2_side_captain"), "shoulders_up_side_captain"));
    // Emptying `zoomed` here lets the check after the loop see only the calls made in the loop.
    EXPECT_EQ(std::exchange(zoomed, {}), Side::Left);

    // The last what is now just 5000 ms back, too recent for a zoom. The reaction varies between
    // calls, so twelve rounds are played.
    for (int i = 0; i < 12; ++i) {
        params.lastWhatTime = runtime.nowMs() - 5000;
        EXPECT_TRUE(shouldersRandom(captain, params));
        tickUntil([&] { return captain.curAnimIsIdle(); });
    }
    EXPECT_FALSE(zoomed);

    bool done = false;
    shouldersSimple(add(Captain, {.side = Side::Front}), {.onComplete = [&] { done = true; }});
    EXPECT_TRUE(done) << "a front posture completes before the call returns";
}

TEST_F(Acting, ASinkingCharacterWorriesAtMostEveryFewSeconds) {
    openLevel(kBridgeCast);
    Character& granny = add(Granny);
    balloonMovesDown(granny, {.loops = kLoopForever});
    tickToFrame(granny, 15);
    EXPECT_TRUE(hears("granny_idleFly") && hears("balloon_down"));
    const double first = granny.lastIdleSoundTime;
    // The reaction loops without end, yet the next worried sound comes only after 129 ticks.
    EXPECT_EQ(tickUntil([&] { return granny.lastIdleSoundTime != first; }), 3 * 43);

    balloonBurst(granny);
    tick();
    // The exact match also demands that the sounds of the sinking balloon have stopped.
    EXPECT_THAT(playing(), ElementsAre("granny_falling.mp3"));
}

TEST_F(Acting, ASeatedAttackRunsOnWithoutABreakAndEndsSeated) {
    openLevel(kJungleCast);
    Character& native = add(NativeFront, {.side = Side::Front});
    std::string after;
    // Reading the id inside the callback shows that the native already sits when the completion is
    // reported. The string also serves as the flag for it, as it stays empty until then.
    nativeAttackSit(native, [&] { after = native.getAnimId(true); });
    tickToFrame(native, 1);
    EXPECT_TRUE(hears("native_scream"));
    EXPECT_EQ(rightHand(native), HandType::Inside);
    EXPECT_NEAR(tickUntil([&] { return !after.empty(); }), 24 + 4 * 12, 2);
    EXPECT_EQ(after, "sit_native_front");
    EXPECT_EQ(rightHand(native), HandType::Simple);
}

TEST_F(Acting, AKnockedOutNativeSnoresUnderOneSetOfZeds) {
    openLevel(kJungleCast);
    Character& native = add(NativeSide, {.side = Side::Left});
    const PostureShadow& shadow = *native.left().shadow;
    nativeHitHeadSide(native, {.hitType = 1});
    tickUntil([&] { return hears("native_sleeps"); });
    EXPECT_EQ(native.getAnimId(true), "sleep_native_side1");
    EXPECT_NEAR(shadow->xScale, 2.6 * shadow.initScale.x, 1e-6);
    EXPECT_EQ(native.left().headGr->y, native.left().initHeadY);

    nativeSleepSide(native, 2);
    // The second sleep moves the zeds to a new place. One `destroyZeds` then has to clear the
    // layer, so the earlier set cannot have stayed beside the new one.
    EXPECT_EQ(native.zedEmitter->position(), (Point{160, -380}));
    destroyZeds(native);
    EXPECT_FALSE(findPicture(layer, "js_zeds"));
}

TEST_F(Acting, TheSquashScalesTheShadowInItsFirstSlotAndMovesItInItsSecond) {
    openLevel(kJungleCast);
    Character& native = add(NativeSide, {.side = Side::Left});
    const PostureShadow& shadow = *native.left().shadow;
    nativeHitHeadSide(native, {.type = 1});
    tickToFrame(native, 17);
    // This tween goes nowhere, since its target is the present height. It only takes the second
    // slot, which stops the squash from moving the shadow, while the scaling in the first slot
    // runs on to its end.
    common::moveXY({.obj = shadow.obj, .y = shadow->y, .dur = 1, .transIndex = 2});
    wait(300);
    EXPECT_NEAR(shadow->xScale, 2.6 * shadow.initScale.x, 1e-6);
    EXPECT_NEAR(shadow->yScale, 1.4 * shadow.initScale.y, 1e-6);
    EXPECT_GT(shadow->x, shadow.initPosition.x - 50) << "a new tween in the second slot stops the move";
}

}  // namespace
}  // namespace romp
