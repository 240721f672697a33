/*
 * Drives one SlingObject by hand: the tests write angle and force into a shared SlingAim, call
 * update() with frame numbers of their choice, and look at the aim line, stone, fork and creaking
 * sound that result. The sling belongs to the captain's left posture, and forcing the Sling hand
 * is what brings it out. Fades need the clock to run, so checks on them follow a wait.
 */
#include "characters/sling/SlingObject.h"

#include "characters/CharacterStage.h"
#include "toolkit/common/geometry.h"

namespace romp {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class SlingObjectTest : public CharacterStage {
protected:
    SlingObjectTest() : CharacterStage(kBeachCast) {
        sling.launcher = aim;
        sling.stoneSounds = sounds;
        captain.initAnim({.id = "slingshot1_captain", .skipRandomAnim = true});
        captain.parentChar.setForceHandType({.type = HandType::Sling});
        // The raising animation has to end first, so the arms rest and later turns of the forearm
        // come from the tests alone.
        tickUntil([&] { return !captain.curAnim; });
    }

    void TearDown() override {
        sounds.reset();
        CharacterStage::TearDown();
    }

    Ref<DisplayObject> aimLine() const {
        const auto found = std::ranges::find(captain.bodyGr->children(), "aimLine", &DisplayObject::myName);
        return found == captain.bodyGr->children().end() ? nullptr : *found;
    }
    int depthOf(const Ref<DisplayObject>& object) const { return captain.bodyGr->placeOf(*object); }

    // captain stands before sling because members are initialised in order of declaration and
    // sling is taken from it.
    Posture& captain = add(CharacterType::Captain, {.side = Side::Left, .from = From::Digging}).left();
    SlingObject& sling = *captain.slingObject();
    Ref<SlingAim> aim = std::make_shared<SlingAim>();
    // Any looping sound will do for the creak.
    Ref<SoundsTable> sounds = std::make_shared<SoundsTable>(
        toolkit.sounds, "characters/mySounds/", SoundsInit{{.id = "sling_stretch", .fileName = "walk_sand1.mp3"}});
};

TEST_F(SlingObjectTest, TheAimLineShowsAngleAndForceAndTheStoneLiesInFrontOfTheFist) {
    EXPECT_EQ(captain.parentChar.right().slingObject(), nullptr);
    aim->curAngle = 30;
    sling.update(1);
    EXPECT_NEAR(common::ws(aimLine()), 180 * 11.0 / 12, 1e-6) << "the last step is a gap";
    // The line is a child of bodyGr, so both rotations add up; an aim of 30 upwards is a rotation
    // of -30.
    EXPECT_NEAR(aimLine()->rotation + captain.bodyGr->rotation, -30, 1e-6);
    EXPECT_EQ(aimLine()->alpha, 0.3);

    aim->curForce = 7;
    sling.update(2);
    EXPECT_NEAR(common::ws(aimLine()), 450 * 11.0 / 12, 1e-6);
    EXPECT_EQ(aim->prevForce, 7);
    const int fist = depthOf(captain.arm(Limb::Left).obj);
    EXPECT_EQ(depthOf(aimLine()), fist - 1);
    EXPECT_EQ(depthOf(findPicture(captain.group, "slingRock")), fist + 1);
}

TEST_F(SlingObjectTest, AShotEmptiesThePouchUntilTheReload) {
    sling.update(1);
    const auto rock = findPicture(captain.group, "slingRock");
    EXPECT_LT(distance(sling.onLaunch(*layer), rock->localToContent()), 1e-6);
    wait(100);
    EXPECT_FALSE(rock->isVisible || aimLine()->alpha > 0);
    sling.onReload();
    sling.restoreAimLine();
    wait(150);
    EXPECT_TRUE(rock->isVisible && aimLine()->alpha == 0.3);
}

TEST_F(SlingObjectTest, ItCreaksOnlyWhileTheBandsStretch) {
    for (int frame = 0; frame <= 10; ++frame) {
        sling.update(frame);
    }
    captain.arm(Limb::Left).botGr->rotation += 10;
    // A turn of 10 degrees stays silent at frame 11; after 10 more the creak is expected at frame
    // 15, and hide() ends it without a tick.
    sling.update(11);
    EXPECT_THAT(playing(), IsEmpty());
    captain.arm(Limb::Left).botGr->rotation += 10;
    sling.update(15);
    EXPECT_EQ(playing().size(), 1);
    sling.hide();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(SlingObjectTest, ItFadesAwayAndCanBeTakenUpAgainMeanwhile) {
    const int children = captain.bodyGr->numChildren();
    sling.update(1);
    captain.parentChar.setForceHandType({.apply = true});
    EXPECT_EQ(captain.bodyGr->numChildren(), children + 1) << "only the hidden stone stays";
    wait(100);
    EXPECT_THAT(visiblePictures(*captain.group), Contains("sling"));

    // Taken up while the fork is still fading. The 300 ms wait outlasts the fade, which is over
    // within 170 ms below, so a fade left running would have hidden the sling.
    captain.setHand(Limb::Right, HandType::Sling);
    wait(300);
    EXPECT_THAT(visiblePictures(*captain.group), testing::IsSupersetOf({"sling", "fingers", "slingRock"}));

    captain.setHand(Limb::Right);
    wait(170);
    EXPECT_THAT(visiblePictures(*captain.group), Not(Contains("sling")));
}

TEST_F(SlingObjectTest, ASlingThatGoesBeforeItsHandTakesItsFadingForkAlong) {
    const Ref<Group> hand = captain.group->addGroup();
    auto second = std::make_unique<SlingObject>(captain, hand, Point{});
    // Keeps the fork reachable after its sling is destroyed, so its removal can be checked.
    const Ref<Group> fork = second->fork();
    second->show();
    second->hide();
    wait(50);
    second.reset();
    EXPECT_TRUE(fork->isRemoved());
    wait(300);
    EXPECT_TRUE(hand->isVisible) << "the fade that would have hidden it ended with its sling";
    hand->removeSelf();
}

}  // namespace
}  // namespace romp
