/*
 * These tests follow the hero faces through time: which mouth shows when, which voice is heard and
 * where the iris may stand. An expression is set on a character or a posture, and the test then
 * ticks the stage and reads the face back. A character's expression reaches both profiles, while
 * the eye belongs to one posture. Mouth, voice and iris carry over from one call to the next, so
 * the order of calls within a test matters.
 */
#include "characters/faces/HeroFace.h"

#include <set>

#include "characters/CharacterStage.h"
#include "characters/faces/expressionChoice.h"

namespace romp {
namespace {

using enum CharacterType;
using E = Expression;
using M = Mouth;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// The cast to a reference throws if the posture has another kind of face, so a wrong setup fails
// at once instead of giving a null pointer.
const HeroFace& faceOf(const Posture& posture) {
    return dynamic_cast<const HeroFace&>(posture.face());
}

class HeroFaceTest : public CharacterStage {
protected:
    using Timeline = std::vector<std::pair<double, Mouth>>;

    HeroFaceTest() : CharacterStage(kBridgeCast) {}

    /// The mouth at once, and each change of the next twelve seconds.
    Timeline watch(const Posture& posture) {
        Timeline seen{{0, faceOf(posture).mouth()}};
        // Twelve seconds in 360 ticks make a tick a thirtieth of a second. Changes are seen once a
        // tick, so a mouth that comes and goes between two ticks would be missed.
        for (int ticks = 1; ticks <= 360; ++ticks) {
            tick();
            if (faceOf(posture).mouth() != seen.back().second)
                seen.emplace_back(ticks * kTickMs, faceOf(posture).mouth());
        }
        return seen;
    }
};

TEST_F(HeroFaceTest, MouthsKeepTheirTimes) {
    // clang-format off
    const struct {
        CharacterType type;
        Expression expression;
        // An empty resetTime takes the expression's own, such as 7000 for the captain's sadness,
        // and both 0 and kNeverReset keep the face. The time runs from the last step: the girl's
        // 100 is added to the change at 600 and gives 700. The dufus's laugh closes at 3000
        // whatever is asked.
        ExprParams params;
        Timeline expected;
    } cases[] = {
        {Captain, E::Ahoy, {}, {{0, M::Angry}, {200, M::Neutral}, {300, M::Angry}, {400, M::Happy}, {500, M::Angry},
                                {600, M::Neutral}}},
        {Captain, E::Sad, {}, {{0, M::Sad}, {7000, M::Neutral}}},
        {Captain, E::Sad, {.resetTime = 2500}, {{0, M::Sad}, {2500, M::Neutral}}},
        {Captain, E::Sad, {.resetTime = kNeverReset}, {{0, M::Sad}}},
        {Captain, E::Sad, {.resetTime = 0}, {{0, M::Sad}}},
        {Captain, E::AngryLong, {.skipSound = true}, {{0, M::Angry}}},
        {Captain, E::Happy, {.randTableId = "randTablePointCaptain"}, {{0, M::Happy}, {160, M::Neutral}}},
        {Girl, E::Scared, {.soundId = "girl_scared2"}, {{0, M::Surprised}, {200, M::Scared}, {550, M::Surprised},
                                                        {1150, M::Sad}, {4150, M::Neutral}}},
        {Girl, E::Point, {.face = E::Sad}, {{0, M::Sad}, {1400, M::Neutral}}},
        {Girl, E::Point, {.resetTime = 100, .face = E::HappySurprised}, {{0, M::Surprised}, {600, M::Happy},
                                                                         {700, M::Neutral}}},
        {Dufus, E::Scared, {.resetTime = kNeverReset, .soundId = "dufus_scared1"}, {{0, M::Sad}}},
        {Dufus, E::Laugh, {.skipSound = true, .resetTime = 5000}, {{0, M::Happy}, {3000, M::Neutral}}},
        {Dufus, E::HappyStatic, {.face = E::Scared}, {{0, M::Neutral}}},
        {Granny, E::Ahoy, {}, {{0, M::Neutral}, {80, M::OpenSmall}, {160, M::OpenBig}, {480, M::OpenSmall},
                               {660, M::Neutral}}},
    };
    // clang-format on
    for (const auto& [type, expression, params, expected] : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(type) << ' ' << nameOf(expression));
        Character& hero = add(type);
        hero.setExpression(expression, params);
        // The expression was set on the whole character, so this profile must show it too,
        // although the character need not be facing that way.
        const Timeline seen = watch(hero.left());
        // The loop below reads both lists by index, so they must be equally long.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].second, expected[i].second);
            // A change shows on the first tick at or after its time, so it may be late by up to
            // one tick but not early. A mouth due at 160 ms is seen at about 167. Half a tick
            // either side of half a tick allows just that range.
            EXPECT_NEAR(seen[i].first - expected[i].first, kTickMs / 2, kTickMs / 2 + 1e-6) << "the first tick due";
        }
    }
}

// The mouth is neutral by then already, but the reset still holds the face's slot until it comes.
TEST_F(HeroFaceTest, TheGrannysLaughAndVictoryCloseWithAResetAfterTheirFlicker) {
    const struct {
        Expression expression;
        // Empty stands for the expression's own reset time, 3000 for the laugh and 7000 for the
        // victory.
        std::optional<double> resetTime;
        double lastMs;
    } cases[] = {
        {E::Laugh, {}, 11 * 80 + 3000},   {E::Laugh, 500, 11 * 80 + 500},   {E::Laugh, kNeverReset, 11 * 80},
        {E::Victory, {}, 9 * 110 + 7000}, {E::Victory, 500, 9 * 110 + 500},
    };
    Character& granny = add(Granny);
    for (const auto& [expression, resetTime, lastMs] : cases) {
        SCOPED_TRACE(testing::Message() << nameOf(expression) << ' ' << resetTime.value_or(0));
        const ExprParams params{.skipSound = true, .resetTime = resetTime};
        // The schedule is read without being played, so its times are exact and need no allowance
        // for ticks.
        const std::vector<FaceCue> cues =
            chooseExpression(granny, expression, params).script->schedule(resetTime, runtime.random());
        // Calling back() on an empty vector is undefined, so an empty schedule has to stop the
        // test first.
        ASSERT_FALSE(cues.empty());
        // The reset is counted from the end of the flicker: eleven steps of 80 ms and 3000 make
        // 3880. Without a reset the last cue is the flicker's own at 880.
        EXPECT_EQ(cues.back().atMs, lastMs);
        EXPECT_EQ(cues.back().change.mouth, M::Neutral);
    }
}

TEST_F(HeroFaceTest, ALongFlickerDoesNotDrift) {
    Character& captain = add(Captain);
    captain.setExpression(E::Laugh);
    const Timeline seen = watch(captain.right());
    EXPECT_EQ(seen.size(), 20);
    // 1600 ms falls on tick 48, so the margin can be far below a tick. If each step started from
    // the tick that showed the one before, the lateness would add up and push the end back by
    // whole ticks.
    EXPECT_NEAR(seen.back().first, 1600, 1);
}

TEST_F(HeroFaceTest, BothProfilesShareOneVoiceAndItsPattern) {
    for (const auto& [type, expression] :
         {std::pair(Girl, E::Scared), {Dufus, E::Scared}, {Dufus, E::HappyStatic}, {Granny, E::Scared}}) {
        Character& hero = add(type);
        // The rounds repeat the expression while the voice of the last one may still be sounding.
        // A single voice must remain, and both mouths must move alike whichever voice is picked.
        for (int round = 0; round < 6; ++round) {
            hero.setExpression(expression);
            EXPECT_EQ(playing().size(), expression == E::HappyStatic ? 0 : 1);
            for (int i = 0; i < 30; ++i, tick()) {
                ASSERT_EQ(faceOf(hero.right()).mouth(), faceOf(hero.left()).mouth());
            }
        }
        // Clears the face and its voice, so that the count of sounds for the next hero starts from
        // nothing.
        hero.setExpression();
    }
}

TEST_F(HeroFaceTest, OneSidesExpressionCalmsTheOtherAndCancelsItsSteps) {
    Character& girl = add(Girl);
    girl.setExpression(E::Jump, {.skipSound = true});
    // Both profiles are in the middle of the jump face here. Turning only the left one happy must
    // calm the right one, and watching it for twelve seconds shows that no leftover step of the
    // jump comes through.
    girl.setExpression(E::Happy, {.side = ExprSide::Left});
    EXPECT_THAT(playing(), ElementsAre(StartsWith("girl_happy")));
    EXPECT_EQ(faceOf(girl.left()).mouth(), M::Happy);
    EXPECT_EQ(watch(girl.right()), (Timeline{{0, M::Neutral}}));
}

TEST_F(HeroFaceTest, ASilentFaceStopsTheVoiceUnlessSoundIsSkipped) {
    Character& girl = add(Girl);
    girl.setExpression(E::Laugh, {.soundId = "girl_laugh2"});
    // Skipping the sound leaves a running voice alone, so the laugh is heard on under the new
    // face.
    girl.setExpression(E::Victory, {.skipSound = true});
    EXPECT_THAT(playing(), ElementsAre("girl_laugh_2.mp3"));
    girl.setExpression(E::Angry);
    EXPECT_THAT(playing(), ElementsAre("girl_laugh_2.mp3")) << "the bridge has no angry voices for her";
    girl.setExpression(E::Fart);
    EXPECT_THAT(playing(), testing::IsEmpty());
    EXPECT_EQ(girl.getExpression(), E::Neutral);

    Character& granny = add(Granny, {.side = Side::Front});
    granny.setExpression(E::Laugh);
    // Seen from the front she has no expression to report, and asking for a laugh makes no sound
    // either.
    EXPECT_FALSE(granny.getExpression() || granny.isSounding(SoundGroup::Mouth));
}

TEST_F(HeroFaceTest, AJumpCriesOutOnlyWhereTheLevelHasTheCry) {
    const struct {
        // A pointer, so that a case can be recognised by the address of its level when the trace
        // message is built.
        const CastSetting* level;
        CharacterType type;
        std::string heard;  ///< the start of the clip's name; none when empty
    } cases[] = {
        {&kJungleCast, Girl, "girl_jump.mp3"},
        {&kJungleCast, Dufus, "dufus_jump.mp3"},
        {&kBridgeCast, Granny, "granny_jump"},
        {&kBridgeCast, Girl, ""},
        {&kBridgeCast, Dufus, ""},
    };
    for (const auto& [level, type, heard] : cases) {
        SCOPED_TRACE(std::string(nameOf(type)) + (level == &kBridgeCast ? " on the bridge" : " in the jungle"));
        openLevel(*level);
        Character& jumper = add(type);
        jumper.setExpression(E::Jump);
        if (heard.empty()) {
            EXPECT_THAT(playing(), testing::IsEmpty());
        } else {
            EXPECT_THAT(playing(), ElementsAre(StartsWith(heard)));
        }
        EXPECT_NE(faceOf(jumper.right()).mouth(), M::Neutral) << "the face changes all the same";
        // The cry has to end before the next case, or it would be counted among the sounds of the
        // next jumper.
        tickUntil([&] { return playing().empty(); });
    }
    // A cry that the level does not have is an ordinary case and must not be logged as a problem.
    EXPECT_THAT(runtime.log().problems(), testing::IsEmpty());
}

TEST_F(HeroFaceTest, TheCaptainTurnsHisHeadToThePlayerForAMomentOnly) {
    Posture& captain = add(Captain).right();
    const auto before = visiblePictures(*captain.bodyGr.obj);
    // The face is told not to reset, so the return of the head within a second must come from the
    // turn itself.
    captain.setExpression(E::What, {.skipSound = true, .resetTime = kNeverReset});
    wait(900);
    EXPECT_EQ(visiblePictures(*captain.bodyGr.obj).back(), "head_front");
    wait(100);
    EXPECT_EQ(visiblePictures(*captain.bodyGr.obj), before);
}

TEST_F(HeroFaceTest, TheFaceTestsShutOthersOutAndPullAFaceOfTheirOwn) {
    // Set before the captain is added, since both messages are expected as soon as he exists.
    cast->faceTests = {.ignoreExternalCalls = true, .testExpressions = true};
    Character& captain = add(Captain);
    EXPECT_TRUE(logged("We are ignoring external calls to setExpression."));
    EXPECT_TRUE(logged("We are testing expressions in c_captain."));
    captain.setExpression(E::Sad);
    const Timeline seen = watch(captain.right());
    ASSERT_GT(seen.size(), 1u);
    // The sad face asked for from outside was ignored, so the mouth begins neutral. The first
    // change is one of the test's own, about three seconds in.
    EXPECT_EQ(seen[0].second, M::Neutral);
    EXPECT_NEAR(seen[1].first, 3000, 2 * kTickMs);
}

TEST_F(HeroFaceTest, LidsAndFrightMoveTheLimitsOfTheIris) {
    // Sets the face, forces a look if one is given and reads the height of the iris. A larger y is
    // lower. The iris stays where the last call left it, so a call without a gaze shows whether
    // the new face moved it.
    const auto irisY = [](Posture& posture, Expression expression, std::optional<Gaze> gaze) {
        posture.setExpression(expression, {.skipSound = true});
        if (gaze) posture.animIris({.forceY = gaze});
        return findPicture(posture.group, "iris")->y;
    };
    Posture& captain = add(Captain).right();
    EXPECT_EQ(irisY(captain, E::Neutral, Gaze::Up), 9);
    // The iris stood at 9 from the look up, and the lid of this face pushes it down to 13.
    EXPECT_EQ(irisY(captain, E::Arg, {}), 13);
    EXPECT_THAT(visiblePictures(*captain.headGr.obj), Contains("lid-top"));
    EXPECT_EQ(irisY(captain, E::Arg, Gaze::Down), 23);
    // From 23, where the look down had put it, the sad face brings it up to 17.5.
    EXPECT_EQ(irisY(captain, E::Sad, {}), 17.5);

    Posture& girl = add(Girl).right();
    EXPECT_EQ(irisY(girl, E::Surprised, Gaze::Up), -3);
    // The frightened face allows the -3 left by the surprise, while the happy one below brings the
    // iris back to 4.
    EXPECT_EQ(irisY(girl, E::ScaredStatic, {}), -3);
    EXPECT_EQ(irisY(girl, E::Happy, {}), 4);
}

TEST_F(HeroFaceTest, OnlyTheShownProfilePullsItsEyeBackAndOnlyWhenTheFaceChanges) {
    Character& girl = add(Girl);
    const auto shownIris = findPicture(girl.right().group, "iris");
    const auto hiddenIris = findPicture(girl.left().group, "iris");
    girl.setExpression(E::Surprised, {.skipSound = true});
    girl.right().animIris({.forceY = Gaze::Up});
    girl.left().animIris({.forceY = Gaze::Up});
    girl.setExpression(E::Happy, {.skipSound = true});
    EXPECT_EQ(shownIris->y, 4);
    // The left profile is hidden, so its eye keeps the -3 even though its face has changed as
    // well.
    EXPECT_EQ(hiddenIris->y, -3);

    shownIris->y = 0;  // above the happy face's range
    girl.setExpression(E::HappyStatic, {.skipSound = true});
    EXPECT_EQ(shownIris->y, 0) << "the mouth stayed happy";
    // A different mouth makes the limit count again, and the iris goes from 0 to 4.
    girl.setExpression(E::Sad, {.skipSound = true});
    EXPECT_EQ(shownIris->y, 4);

    Posture& captain = add(Captain).right();
    const auto iris = findPicture(captain.group, "iris");
    captain.setExpression(E::Happy, {.skipSound = true});
    iris->y = 24;  // below any of his ranges
    captain.setExpression(E::HappyStatic, {.skipSound = true});
    EXPECT_EQ(iris->y, 24) << "no lid came or went";
    // For the captain it is a change of lids that brings the limit into force, here from 24 up to
    // 17.5.
    captain.setExpression(E::Sad, {.skipSound = true});
    EXPECT_EQ(iris->y, 17.5);
}

TEST_F(HeroFaceTest, TheEyeHoldsAForcedLookThenWandersWhileThePostureShows) {
    Character& girl = add(Girl);
    const auto iris = findPicture(girl.right().group, "iris");
    const auto placesWithin = [&](int ticks) {
        std::set<std::pair<double, double>> places;
        for (int i = 0; i < ticks; ++i, tick()) {
            // The place is noted before the tick, so the present one counts too, and an eye that
            // stays still gives exactly 1.
            places.emplace(iris->x, iris->y);
        }
        return places.size();
    };
    girl.right().animIris({.forceY = Gaze::Down});
    // 75 ticks are two and a half seconds, during which the forced look must hold.
    EXPECT_EQ(placesWithin(75), 1);
    EXPECT_GT(placesWithin(600), 5);
    // Turning her left hides the posture whose iris is being watched, and its wandering stops.
    girl.setActive(Side::Left);
    EXPECT_EQ(placesWithin(200), 1);
}

}  // namespace
}  // namespace romp
