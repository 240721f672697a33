/*
 * Plays leg moves on eight legs of bare rectangles and compares what is drawn with the frames of
 * the moves themselves. The fixture owns the segments and the move player that poses them; the
 * tests that draw start a move, step display frames and hold the rectangles against tracks loaded
 * separately. The first frame after a start without transition poses nothing, so they step one
 * frame before they begin to compare.
 */
#include "levels/seaOctopus/OctopusMoves.h"

#include <gmock/gmock.h>

#include "platform/Runtime.h"
#include "platform/display/Shapes.h"
#include "support/RuntimeTest.h"

namespace romp::seaOctopus {
namespace {

/// Eight legs of plain rectangles, played as the level plays the octopus's.
class OctopusMovesTest : public test::RuntimeTest {
protected:
    // The members come first: legs is declared before moves because moves is built from it, and
    // this body fills legs with shapes only once moves exists.
    OctopusMovesTest() {
        for (auto& leg : legs) {
            for (auto& segment : leg)
                segment = stage.add<Rectangle>(0.0, 0.0, 10.0, 10.0);
        }
    }
    /// One display frame, as the level draws it while the octopus is on stage.
    void frame(bool active = true) {
        player.tick();
        moves.drawFrame(active);
    }
    // The number counts from 1, so frame 1 is index 0 of a leg's track, and it must not exceed the
    // track's length. The comparison is exact: a single segment between two poses makes the answer
    // false.
    bool showsFrame(const MoveTracks& tracks, int number) const {
        for (int leg = 0; leg < kLegs; ++leg) {
            for (int segment = 0; segment < kSegments; ++segment) {
                const SegmentPose& pose = tracks[leg][number - 1][segment];
                const DisplayObject& part = *legs[leg][segment];
                if (part.x != pose.x || part.y != pose.y || part.rotation != pose.rot) return false;
            }
        }
        return true;
    }

    LegSegments legs;
    OctopusMoves moves{runtime.files(), legs};
};

TEST_F(OctopusMovesTest, EveryMoveHasEightWholeLegsOfEqualLengthStartingFromTheCommonRest) {
    const std::optional<MoveTracks> neutral = loadOctopusMove(runtime.files(), "neutral");
    ASSERT_TRUE(neutral);
    for (const char* id : {"neutral", "attack", "gets_hit_1", "gets_hit_2"}) {
        SCOPED_TRACE(id);
        const std::optional<MoveTracks> move = loadOctopusMove(runtime.files(), id);
        ASSERT_TRUE(move);
        for (int leg = 0; leg < kLegs; ++leg) {
            EXPECT_EQ((*move)[leg].size(), (*move)[0].size());
            // The lead leg is held only to the common length; the other seven must also start at
            // the neutral move's angles.
            if (leg == 0) continue;
            for (int segment = 0; segment < kSegments; ++segment)
                EXPECT_EQ((*move)[leg][0][segment].rot, (*neutral)[leg][0][segment].rot) << leg << " " << segment;
        }
    }
    EXPECT_EQ(loadOctopusMove(runtime.files(), "gets_hit_1")->front().size(), 20u);
    EXPECT_EQ(loadOctopusMove(runtime.files(), "gets_hit_2")->front().size(), 15u);
    EXPECT_FALSE(loadOctopusMove(runtime.files(), "dance"));
}

TEST_F(OctopusMovesTest, AHitSnapsToItsFramesOneADisplayFrameAndTheIdleSwayBlendsInAfter) {
    const MoveTracks hit = *loadOctopusMove(runtime.files(), "gets_hit_1");
    moves.play({.id = "gets_hit_1", .skipTransition = true});
    frame();
    EXPECT_EQ(legs[0][0]->x, 0) << "nothing is posed on the first frame";
    // With the empty first frame, hit frame 1 shows on display frame 2 and hit frame 20 on display
    // frame 21, which also starts the sway.
    for (int number = 1; number <= 20; ++number) {
        frame();
        ASSERT_TRUE(showsFrame(hit, number)) << number;
    }
    ASSERT_TRUE(moves.running());
    EXPECT_EQ(moves.running()->id, "neutral") << "the sway follows at once";
    EXPECT_EQ(moves.running()->state, OctopusMoves::State::StartTrans);
    frame();
    EXPECT_EQ(moves.running()->state, OctopusMoves::State::WaitForTrans) << "and turns the legs to its first frame";
    EXPECT_TRUE(showsFrame(hit, 20)) << "over a moment, not at once";
    const MoveTracks sway = *loadOctopusMove(runtime.files(), "neutral");
    // Only time passes here, with no drawFrame, so the turn to the sway runs by itself. At 60 ms
    // it is under way, and by 200 ms it is done.
    player.wait(60);
    // Each segment, the lead's and the far ones' alike, goes straight from one pose to the other, turning with it.
    for (const auto& [leg, segment] : {std::pair{0, 0}, std::pair{7, 8}, std::pair{4, 5}}) {
        const SegmentPose& from = hit[leg][19][segment];
        const SegmentPose& to = sway[leg][0][segment];
        const DisplayObject& part = *legs[leg][segment];
        // The way covered is measured on x, then y and rotation must have covered the same part.
        // From x 10 to 20, a segment at 14 gives 0.4, so its y must also be 0.4 of the way. This
        // needs segments whose x differs between the two poses.
        const double share = (part.x - from.x) / (to.x - from.x);
        EXPECT_GT(share, 0.1) << leg << " " << segment;
        EXPECT_LT(share, 0.9) << leg << " " << segment;
        EXPECT_NEAR(part.y, from.y + (to.y - from.y) * share, 1e-6) << leg << " " << segment;
        EXPECT_NEAR(part.rotation, from.rot + (to.rot - from.rot) * share, 1e-6) << leg << " " << segment;
    }
    player.wait(140);
    EXPECT_TRUE(showsFrame(sway, 1));
}

TEST_F(OctopusMovesTest, TheIdleSwayLoopsWithoutShowingItsLastFrameAndNothingMovesOffStage) {
    const MoveTracks sway = *loadOctopusMove(runtime.files(), "neutral");
    const int last = static_cast<int>(sway[0].size());
    moves.play({.id = "neutral", .skipTransition = true, .loops = -1});
    frame();
    for (int number = 1; number < last; ++number) {
        frame();
        ASSERT_TRUE(showsFrame(sway, number)) << number;
    }
    // For a move of 20 frames the loop above sees 1 to 19, and this draw wraps to 1 and counts a
    // second play.
    frame();
    EXPECT_TRUE(showsFrame(sway, 1)) << "frame 1 again in place of the last";
    EXPECT_EQ(moves.running()->playedTimes, 2);

    moves.play({.id = "gets_hit_2", .endFr = 1, .skipTransition = true});
    frame(false);
    frame(false);
    EXPECT_TRUE(showsFrame(*loadOctopusMove(runtime.files(), "gets_hit_2"), 1)) << "a move of one frame shows it";
    EXPECT_FALSE(moves.running()) << "and ends, with nothing after it while the octopus is off stage";
}

TEST_F(OctopusMovesTest, EachMoveIsReadOnceAndSharedByEveryPlayOfIt) {
    moves.play({.id = "gets_hit_1", .skipTransition = true});
    // Holding the pointer keeps these tracks alive while other moves play, so an equal pointer
    // later means the same tracks and not a new load at a reused address.
    const std::shared_ptr<const MoveTracks> first = moves.running()->legs;
    moves.play({.id = "neutral", .loops = -1});
    moves.play({.id = "gets_hit_1"});
    EXPECT_EQ(moves.running()->legs, first) << "a hit in the middle of a fight reads no file";
    moves.play({.id = "dance"});
    EXPECT_EQ(moves.running()->id, "gets_hit_1") << "a move without a file leaves the one that runs";
}

}  // namespace
}  // namespace romp::seaOctopus
