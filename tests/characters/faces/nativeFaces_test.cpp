/*
 * Steps two natives, one seen from the front and one from the side, through looks, expressions and
 * alarms, and reads their irises and visible head pictures as ticks pass. Each test gets both
 * natives afresh. Ticks also pass inside wait, tickUntil and looksWithin, so the order of these
 * calls is the test's timeline, and a count of looks uses up the time that it measures.
 */
#include <set>

#include "characters/CharacterStage.h"

namespace romp {
namespace {

using testing::Contains;

class NativeFaceTest : public CharacterStage {
protected:
    NativeFaceTest() : CharacterStage(kJungleCast) {}

    /// How often the first iris of a posture moves in that time.
    int looksWithin(const Posture& posture, double ms) {
        const auto iris = findPicture(posture.group, "iris");
        int looks = 0;
        for (int i = 0; i < ms / kTickMs; ++i) {
            // 99 is a marker away from the places that a look gives, so a tick that writes x
            // counts even if it picks the same place again. Where nothing writes, the iris stays
            // at 99.
            iris->x = 99;
            tick();
            looks += iris->x != 99;
        }
        return looks;
    }

    static bool shows(const Posture& posture, const std::string& picture) {
        return std::ranges::count(visiblePictures(*posture.headGr.obj), picture) > 0;
    }

    Posture& front = add(CharacterType::NativeFront, {.side = Side::Front, .subType = 2}).front();
    Posture& side = add(CharacterType::NativeSide).right();
};

TEST_F(NativeFaceTest, LookingGoesOnUntilAFaceOrItsTimeEndsIt) {
    front.lookAnim();
    // Without an argument this leaves the running look alone, while Sad below ends it.
    front.setExpression();
    EXPECT_NEAR(looksWithin(front, 10000), 11, 4);
    front.setExpression(Expression::Sad);
    EXPECT_EQ(looksWithin(front, 3000), 0);

    int completions = 0;
    front.lookAnim({.quickMove = true, .totalTime = 1300, .onComplete = [&] { ++completions; }});
    // The window outlasts the 1300 ms: about 13 looks, one per 100 ms, and none in the 1700 ms
    // that remain.
    EXPECT_NEAR(looksWithin(front, 3000), 13, 1);
    EXPECT_EQ(completions, 1);

    front.lookAnim({.irisAt = LookParams::kUp, .singleCall = true});
    tick();
    EXPECT_EQ(findPicture(front.group, "iris")->position(), (Point{0, -13}));
    EXPECT_EQ(looksWithin(front, 3000), 0);

    std::set<double> across;
    front.lookAnim({.irisAt = IrisPlace{RandomLook::Med, 5.0}, .quickMove = true});
    for (int look = 0; look < 30; ++look) {
        wait(100);
        const Point iris = findPicture(front.group, "iris")->position();
        across.insert(iris.x);
        EXPECT_EQ(iris.y, 5);
    }
    EXPECT_GT(across.size(), 5u);
    EXPECT_THAT(across, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(10))));
}

TEST_F(NativeFaceTest, TheFrontNativeFollowsAStoneInFrightAndCalmsDown) {
    const auto iris = findPicture(front.group, "iris");
    const Point eye = iris->parent()->localToContent();
    const auto stone = layer->addGroup(eye + Point{500, 0});
    front.onBallLaunch(stone);
    wait(200);
    EXPECT_TRUE(shows(front, "mouth_scared"));
    // The distance does not matter: 500 to the right and 300 above both move the iris by 11.
    EXPECT_NEAR(iris->x, 11, 1e-6);
    stone->setPosition(eye + Point{0, -300});
    wait(70);
    EXPECT_NEAR(iris->y, -11, 1e-6);

    stone->removeSelf();
    wait(2300);
    EXPECT_TRUE(shows(front, "mouth_scared"));
    wait(250);
    EXPECT_TRUE(shows(front, "mouth_round"));
}

TEST_F(NativeFaceTest, DizzyEyesSpinUntilTheNextFace) {
    for (Posture* native : {&front, &side}) {
        const auto spiral = findPicture(native->group, "iris_dizzy");
        native->setExpression(Expression::Dizzy);
        EXPECT_EQ(looksWithin(*native, 31000), 0);
        EXPECT_NEAR(spiral->rotation, 31 * 480, 20);
        EXPECT_TRUE(shows(*native, "iris_dizzy") && !shows(*native, "iris"));

        native->setExpression();
        const double rest = spiral->rotation;
        // Nobody called lookAnim here. The plain face makes the side native look about again, but
        // not the front one.
        EXPECT_EQ(looksWithin(*native, 3000) > 0, native == &side);
        EXPECT_EQ(spiral->rotation, rest);
        EXPECT_TRUE(shows(*native, "iris") && !shows(*native, "iris_dizzy"));
    }
}

TEST_F(NativeFaceTest, TheSideNativesAlarmWearsOffUnlessHeIsOut) {
    side.onBallLaunch(layer);
    side.animIris({.forceY = Gaze::Up, .recallDelay = 500});
    // 460 ms ends just before the recall delay of 500, so nothing may write the iris yet.
    EXPECT_EQ(looksWithin(side, 460), 0);
    EXPECT_THAT(visiblePictures(*side.headGr.obj), Contains("head1_side_scream"));
    EXPECT_NEAR(tickUntil([&] { return shows(side, "head1_side_neutral"); }), 35, 10);
    EXPECT_NEAR(tickUntil([&] { return side.parentChar.irisSpeed == 1; }), 28, 8);

    side.parentChar.isNeutralized = true;
    side.onBallLaunch(layer);
    EXPECT_EQ(looksWithin(side, 3000), 0);
    EXPECT_TRUE(shows(side, "head1_side_neutral"));
}

TEST_F(NativeFaceTest, ASideNativeWhoTurnsAwayInAlarmDoesNotComeBackScreaming) {
    side.onBallLaunch(layer);
    side.parentChar.setActive(Side::Left);
    wait(5000);
    side.parentChar.setActive(Side::Right);
    EXPECT_TRUE(shows(side, "head1_side_neutral"));

    side.setExpression(Expression::Scream);
    wait(5000);
    EXPECT_TRUE(shows(side, "head1_side_scream")) << "an attack's scream is no alarm";
}

}  // namespace
}  // namespace romp
