/*
 * Plays a one-second film from a test HTTPS server through VideoPlayer and compares the order of
 * its callbacks, noted in a diary, with what is expected. The fixture offers no film by itself: a
 * test calls serveFilm before startPlay, or late to see loading fail first. Time passes in
 * player.wait, so what a wait covers decides which notes the diary holds.
 */
#include "misc/VideoPlayer.h"

#include "support/HttpsServer.h"
#include "support/RuntimeTest.h"
#include "support/media.h"

namespace romp::test {
namespace {

using testing::ElementsAre;

// A base rather than a member, because bases are built in order: the server must exist before
// RuntimeTest takes its trustingOptions.
struct WithServer {
    HttpsServer server;
};

class VideoPlayerTest : public WithServer, public RuntimeTest {
protected:
    VideoPlayerTest() : RuntimeTest({.network = server.trustingOptions()}) {}

    /// The film lasts one second.
    void serveFilm() { server.serve("/film.mp4", {redThenBlueFilm()}); }

    Ref<VideoPlayer> makePlayer() {
        const auto onPlayDelay = [this](bool started) { diary.push_back(started ? "started" : "gave up"); };
        return stage.add<VideoPlayer>(
            VideoPlayerOptions{.y = 300,
                               .file = server.url("/film.mp4"),
                               .isRemote = true,
                               .onLoad = note("load"),
                               .play = {.onPlay = note("play"), .onPlayDelay = onPlayDelay, .onEndPlay = note("end")}});
    }
};

TEST_F(VideoPlayerTest, ComesIntoViewOnlyWhenItPlays) {
    serveFilm();
    const auto film = makePlayer();
    film->alpha = 0;
    film->startPlay();
    EXPECT_EQ(film->y, -10000);
    player.wait(1500);
    EXPECT_THAT(diary, ElementsAre("load", "play", "started", "end"));
    EXPECT_EQ(film->y, 300);
    EXPECT_EQ(film->alpha, 1);
}

TEST_F(VideoPlayerTest, LoopsWithThePlaybacksOwnOptionsUntilCancelled) {
    serveFilm();
    const auto film = makePlayer();
    film->startPlay({.onPlay = note("again"), .loopForever = true});
    // One and a half rounds of the film, hence two pairs of notes. The plain cancelVideo below
    // must prevent a third, while the call with true lets the film play on.
    player.wait(1500);
    film->cancelVideo(true);
    EXPECT_TRUE(film->isPlaying());
    film->cancelVideo();
    EXPECT_FALSE(film->isPlaying());
    player.wait(2000);
    EXPECT_THAT(diary, ElementsAre("load", "again", "started", "again", "started"));
}

TEST_F(VideoPlayerTest, GivesUpAfterEightyPollsAndLoadsAgainWhenAskedAgain) {
    const auto film = makePlayer();
    film->startPlay();
    // Still polling at 2600 ms; "gave up" falls within the next 3000 ms.
    player.wait(2600);
    EXPECT_THAT(diary, ElementsAre());
    player.wait(3000);
    serveFilm();
    film->startPlay();
    player.wait(300);
    EXPECT_THAT(diary, ElementsAre("gave up", "load", "play", "started"));
}

TEST_F(VideoPlayerTest, IsSilentOnceDestroyed) {
    serveFilm();
    const auto film = makePlayer();
    film->startPlay();
    film->destroyVideo();
    player.wait(3000);
    EXPECT_TRUE(film->isRemoved());
    EXPECT_THAT(diary, ElementsAre());
}

}  // namespace
}  // namespace romp::test
