/*
 * Plays out the offer of a key: a character holds it out, the player carries it off, and the place
 * of release decides whether it stays or drops and returns to the hand. The fixture builds the
 * level and the params, and their callbacks lead back into release, which calls offerDestroy or
 * offerDrop. An offer goes through offerInit before offerStart; after a drop, offerStart alone
 * raises the hand again. The tests share the counters of takes and drops, and also break the
 * sequence off at awkward moments.
 */
#include "characters/offer/Offer.h"

#include <set>

#include "characters/PlayedStage.h"
#include "graphics/CommonGraphics.h"
#include "graphics/Shadow.h"
#include "platform/display/Shapes.h"
#include "platform/physics/Physics.h"

namespace romp {
namespace {

/// A character holds out a key that belongs in a square above.
class Offering : public PlayedStage {
protected:
    static constexpr Point kLock{400, 400};
    static constexpr Point kBesideLock{1500, 1000};
    static constexpr double kKeyScale = 1.5;

    void build(CharacterType type = CharacterType::Girl, Side side = Side::Right) {
        openLevel(type == CharacterType::Captain ? kBeachCast : kTreasureCaveCast);
        holder = &add(type, {.side = side});
        holder->idleAnim();
        const CommonGraphics graphics(toolkit);
        // The offer comes before the lines below, since key() and the shadow both reach the
        // graphic through it.
        offer.emplace(graphics.getCommonGraphic(*layer, "key"));
        key().scale(kKeyScale);
        shadow.emplace(ShadowParams{graphics.createShadowGraphic(*layer), offer->obj(), kHome.y});
        const auto ground = layer->add<Rectangle>(1000, kHome.y + 25, 4000, 50);
        runtime.physics().addBody(*ground, BodyType::Static, {{}});
        // The region spans 250 to 550 on both axes, so kBesideLock at 1500, 1000 is well outside.
        const ValidRegion lock{kLock.x - 150, kLock.y - 150, kLock.x + 150, kLock.y + 150};
        params = {.ground = ground,
                  .shadow = &*shadow,
                  .touchParams = OfferTouchParams{.group = layer, .valRegs = {lock}},
                  .bodyParams = common::BodyParams{.bodyRadius = 50, .density = 0.5},
                  .onTouchBegan = [this] { ++takes; },
                  .onRelease = [this](bool) { release(); }};
    }

    void release() {
        if (offer->validPos() > 0) return offer->offerDestroy();
        offer->offerDrop([this] {
            ++drops;
            offer->offerStart();
        });
    }

    void holdOut() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(offer->offerInit(*holder, params));
        bool shown = false;
        offer->offerStart([&] { shown = true; });
        tickUntil([&] { return shown; });
    }

    void carryTo(Point place) {
        // The key hangs in the hand's group, so its place must be turned into content coordinates
        // for the finger.
        const Point from = key().localToContent();
        player.down(from);
        player.slide(from, place, 300);
        tick(10);
        player.up(place);
    }

    DisplayObject& key() const { return *offer->obj(); }
    bool isInHand(const Posture& posture) const { return key().parent() == posture.arm(Limb::Right).handGr.obj.get(); }

    void dropAll() {
        // The offer goes first, while the shadow and the callbacks that its params named still
        // exist. A second call, as from TearDown after a test's own, finds both optionals empty
        // and does nothing.
        offer.reset();
        shadow.reset();
        params = {};
    }
    void TearDown() override {
        dropAll();
        PlayedStage::TearDown();
    }

    Character* holder = nullptr;
    std::optional<Shadow> shadow;
    std::optional<Offer> offer;
    OfferParams params;
    int takes = 0;
    int drops = 0;
};

TEST_F(Offering, AnObjectDroppedBesideItsRegionComesBackAndOneDroppedOnItStays) {
    for (const CharacterType type : {CharacterType::Captain, CharacterType::Dufus, CharacterType::Girl}) {
        for (const Side side : {Side::Right, Side::Left}) {
            SCOPED_TRACE(std::string(nameOf(type)).append(nameOf(side)));
            build(type, side);
            const Posture& posture = holder->getActive();
            holdOut();
            // The sign of the posture is multiplied in, so for a sign of -1 the scale is -1.5. On
            // the lock it must be a plain 1.5 again.
            EXPECT_EQ(key().xScale, kKeyScale * posture.sign);

            // The six rounds share one fixture, so the count of the round before must go.
            drops = 0;
            carryTo(kBesideLock);
            EXPECT_FALSE(posture.arm(Limb::Right).skipAnim);
            bool thudded = false;
            tickUntil([&] {
                // The sound is asked for on each tick and remembered, as it need not still be
                // heard when the drop ends.
                thudded |= hears("object_ground");
                return drops == 1;
            });
            EXPECT_EQ(thudded, type != CharacterType::Captain) << "the beach has no such sound";
            wait(400);
            EXPECT_TRUE(isInHand(posture) && key().alpha == 1 && shadow->graphic()->alpha == 0);

            carryTo(kLock);
            wait(1500);
            EXPECT_LT(distance(key().position(), kLock), 20);
            EXPECT_EQ(std::pair(key().xScale, key().rotation), std::pair(kKeyScale, 0.0));
            EXPECT_FALSE(offer->initializedForOffer() || key().body() || key().hasTL);
            EXPECT_EQ(drops, 1);
            dropAll();
            closeLevel();
        }
    }
}

TEST_F(Offering, TheObjectCanBeTakenOnlyFromARaisedHand) {
    build();
    offer->offerInit(*holder, params);
    offer->offerStart();
    tick(4);
    // Four ticks in, the hand is still on its way up, so this tap must not count as a take.
    player.tap(key().localToContent());
    offer->offerHide();
    wait(1000);
    EXPECT_FALSE(key().hasTL || key().alpha > 0 || holder->right().arm(Limb::Right).skipAnim);
    EXPECT_EQ(takes, 0);

    holdOut();
    player.tap(key().localToContent());
    EXPECT_EQ(takes, 1);
}

TEST_F(Offering, AFreedArmStopsSwayingEvenWithNothingToPoseIt) {
    build();
    Posture& posture = holder->getActive();
    holdOut();
    wait(500);
    posture.stopAnim({.keepPosture = true});
    freeOfferHand(posture, true);
    std::set<std::pair<double, double>> seen;
    // The first sample is taken before a tick, so a jump right after the freeing would also give a
    // second pair.
    for (int i = 0; i < 60; ++i, tick()) {
        const Arm& arm = posture.arm(Limb::Right);
        seen.emplace(arm->rotation, arm.botGr->rotation);
    }
    EXPECT_EQ(seen.size(), 1);
    EXPECT_FALSE(posture.arm(Limb::Right).skipAnim);
}

TEST_F(Offering, ADropEndsAlsoFarFromTheGroundUnlessTheObjectIsHidden) {
    build();
    holdOut();
    // Without gravity the key does not fall to the ground, so time has to end the drop.
    key().body()->setGravityScale(0);
    carryTo({1500, 200});
    // 410 + 520 is 930 ms, which at 30 ticks a second makes 27.9 ticks.
    EXPECT_NEAR(tickUntil([&] { return drops == 1; }), (410 + 520) * 30 / 1000.0, 2);

    wait(400);
    carryTo(kBesideLock);
    wait(500);
    bool hidden = false;
    // The second drop is still under way here. Hiding must cancel its callback, or drops would
    // reach 2.
    offer->offerHide([&] { hidden = true; });
    wait(2000);
    EXPECT_TRUE(hidden && drops == 1 && key().alpha == 0 && shadow->graphic()->alpha == 0);
}

TEST_F(Offering, OnlyAForcedPreparationFollowsTheCharactersTurn) {
    build();
    params = {};
    holdOut();
    offer->offerHide();
    holder->setActive(Side::Left);
    holdOut();
    // The second offerInit returned true but kept its first preparation, so the key is still in
    // the hand of the right posture.
    EXPECT_TRUE(isInHand(holder->right()));
    offer->offerHide();
    params.forceInit = true;
    holdOut();
    EXPECT_TRUE(isInHand(holder->left()));
    EXPECT_FALSE(key().hasTL) << "it is only held";
}

TEST_F(Offering, AnObjectWithoutABodyIsRefusedEveryTime) {
    build();
    params.bodyParams.reset();
    EXPECT_FALSE(offer->offerInit(*holder, params));
    // The first refusal must not leave the offer looking prepared, or this call would succeed.
    EXPECT_FALSE(offer->offerInit(*holder, params));
    EXPECT_TRUE(logged("obj has no bodyParams"));
    runtime.log().clearProblems();
    offer->offerStart();
    EXPECT_FALSE(holder->right().arm(Limb::Right).skipAnim);
}

TEST_F(Offering, LeavesNothingBehindAtAnyTick) {
    const int take = 12, release = take + 6;
    for (int last = 0; drops == 0 && last < 100 && !HasFailure(); ++last) {
        SCOPED_TRACE(last);
        build();
        offer->offerInit(*holder, params);
        offer->offerStart();
        for (int i = 0; i < last; ++i) {
            // Steps 12, 13 and 18 are the touch, the move and the release; the others are ticks.
            // With last at 19 the round breaks off right after the release.
            if (i == take) {
                player.down(key().localToContent());
            } else if (i == take + 1) {
                player.move(kBesideLock);
            } else if (i == release) {
                player.up(kBesideLock);
            } else {
                tick();
            }
        }
        dropAll();
        // Odd rounds run 30 more ticks, in which a leftover timer could still fire; even rounds
        // close the level at once.
        tick(last % 2 * 30);
        player.up(kBesideLock);
        closeLevel();
    }
    // The loop ends with the first round that lasts until a drop completes, so the cuts have
    // covered the whole course.
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace romp
