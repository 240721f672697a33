/*
 * Drives a video object and the full-screen film inside a headless game, and checks the events
 * they send and the colour of points in captured pictures. The shared film is red first and blue
 * after, so a colour tells how far playback has come. The tests load, play and let the player pass
 * game time before they look. Events gather in one list on the fixture, which has to be emptied
 * where a test loads several films in turn.
 */
#include "platform/video/Video.h"

#include <gmock/gmock.h>

#include "platform/display/Display.h"
#include "platform/display/Shapes.h"
#include "platform/display/render/Bitmap.h"
#include "platform/headless/Headless.h"
#include "platform/video/FullScreenFilm.h"
#include "playtest/driver/Player.h"
#include "support/HttpsServer.h"
#include "support/ScratchFiles.h"
#include "support/media.h"

namespace romp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum VideoEvent;

constexpr int kUnitsPerPixel = 8;
constexpr Point kCentre{1024, 768};

struct VideoTest : testing::Test, test::ScratchFiles {
    const std::string film = test::redThenBlueFilm();
    test::HttpsServer server;
    // Declaration order matters here: the machine takes its network options from the server above
    // it, and the runtime, player, parent and video below are each built from an earlier member.
    Headless machine{{.device = {.pixelWidth = 2048 / kUnitsPerPixel, .pixelHeight = 1536 / kUnitsPerPixel},
                      .resources = paths.resources,
                      .network = server.trustingOptions()}};
    Runtime& runtime = machine.runtime();
    Player player{runtime};
    Ref<Group> parent = runtime.stage().addGroup(kCentre);
    Ref<Video> video = parent->add<Video>(0, 0, 400, 400);
    std::vector<VideoEvent> events;

    VideoTest() {
        addResource("film.mp4", film);
        server.serve("/film.mp4", {.body = film});
        video->video = [this](VideoEvent event) { events.push_back(event); };
    }

    // Takes a place in stage units and divides by 8 to find the pixel, so the centre (1024, 768)
    // is read at pixel (128, 96). Green is tested first because white would pass the test for red
    // as well.
    std::string colourAt(Point place) {
        const Pixel pixel = runtime.display().capture().at(place.x / kUnitsPerPixel, place.y / kUnitsPerPixel);
        if (pixel.g > 200) return "white";
        return pixel.r > 200 ? "red" : pixel.b > 200 ? "blue" : "black";
    }
};

TEST_F(VideoTest, PlaysPausesEndsAndSeeksOnTheGameClock) {
    video->load("film.mp4");
    EXPECT_TRUE(events.empty());
    player.wait(2000);
    video->play();
    player.wait(14 * kTickMs);
    video->pause();
    player.wait(2000);
    // Neither the 2000 ms before play nor the 2000 ms of pause may move the film on: after 14
    // ticks of play it is still red, and one tick more turns it blue.
    EXPECT_EQ(colourAt(kCentre), "red");
    video->play();
    player.tick();
    EXPECT_EQ(colourAt(kCentre), "blue");
    player.wait(14 * kTickMs);
    EXPECT_THAT(events, ElementsAre(Ready));
    player.wait(2000);
    EXPECT_THAT(events, ElementsAre(Ready, Ended));

    video->seek(0);
    video->play();
    // No tick lies between the seek and this look, so the capture itself must already show the
    // frame sought.
    EXPECT_EQ(colourAt(kCentre), "red");
    player.wait(1000);
    EXPECT_THAT(events, ElementsAre(Ready, Ended, Ended));
}

TEST_F(VideoTest, FollowsItsParentKeepsItsShapeAndLiesAboveTheScene) {
    video->load("film.mp4");
    runtime.stage().add<Rectangle>(kCentre.x, kCentre.y, 2048, 1536);
    parent->x = 400;
    // The box now spans x 200 to 600 and y 568 to 968. The next point, 130 below its middle, is
    // inside the box yet white, so the picture is fitted by its width and not stretched to the
    // square.
    EXPECT_EQ(colourAt({400 + 180, 768 + 80}), "red");
    EXPECT_EQ(colourAt({400, 768 + 130}), "white");
    EXPECT_EQ(colourAt(kCentre), "white");
}

TEST_F(VideoTest, ARemoteFilmStartsOnceItHasComeAndMayRemoveItselfAtItsEnd) {
    video->loadRemote(server.url("/film.mp4"));
    video->play();
    video->video = [this](VideoEvent event) {
        if (event == Ended) std::exchange(video, nullptr)->removeSelf();
    };
    player.wait(700);
    EXPECT_EQ(colourAt(kCentre), "blue");
    player.wait(400);
    EXPECT_FALSE(video);
}

TEST_F(VideoTest, ABadFilmFailsWithOneLine) {
    addResource("cut.mp4", film.substr(0, film.size() / 2));
    addResource("sound.mp4", test::toneFile("mp3", 0.2));
    // A file URL must be refused even though the film it names exists. Having "://" in it, it goes
    // to loadRemote like the server's address.
    const std::string names[] = {"missing.mp4", "cut.mp4", "sound.mp4", server.url("/missing.mp4"),
                                 "file://" + paths.resources + "/film.mp4"};
    for (const std::string& name : names) {
        events.clear();
        runtime.log().clearProblems();
        name.find("://") == name.npos ? video->load(name) : video->loadRemote(name);
        video->play();
        player.wait(2000);
        EXPECT_THAT(events, ElementsAre(Failed)) << name;
        EXPECT_THAT(player.errors(), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(colourAt(kCentre), "black");
    }
}

TEST_F(VideoTest, AFilmDamagedAnywhereEndsOrFails) {
    for (size_t place = 0; place + 16 < film.size(); place += film.size() / 60) {
        // Overwrites 16 bytes and keeps the length. A film of 6000 bytes would be damaged at 0,
        // 100, 200 and so on up to 5900.
        addResource("damaged.mp4", std::string(film).replace(place, 16, 16, '\xf0'));
        video->load("damaged.mp4");
        video->seek(video->durationMs());
        video->play();
        // The colour is thrown away; the capture is wanted for having the damaged film drawn.
        colourAt(kCentre);
        player.wait(100);
        EXPECT_FALSE(video->isPlaying()) << place;
    }
}

TEST_F(VideoTest, AFullScreenFilmObeysItsControlsAndShieldsTheScene) {
    runtime.stage().add<Rectangle>(kCentre.x, kCentre.y, 2048, 1536)->onTap([](const TapEvent&) {
        ADD_FAILURE() << "the scene was tapped";
        return true;
    });
    int closed = 0;
    FullScreenFilm::show(runtime, server.url("/film.mp4"), [&] { ++closed; });
    player.tap(kCentre);
    player.tapOn("film pause");
    player.wait(3000);
    EXPECT_EQ(colourAt({40, 768}), "red");
    player.tap(player.waitFor("film bar").centre() + Point{400, 0});
    EXPECT_EQ(colourAt({40, 768}), "blue");
    player.tapOn("film close");
    EXPECT_EQ(closed, 1);

    for (const char* path : {"/film.mp4", "/missing.mp4"}) {
        FullScreenFilm::show(runtime, server.url(path), [&] { ++closed; });
        player.wait(1100);
    }
    // The film that runs to its end and the one that cannot be fetched both close by themselves,
    // which takes the count from 1 to 3.
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(colourAt(kCentre), "white");
}

}  // namespace
}  // namespace romp
