/*
 * Follows the parents' page from the lock on the home screen to the web view under the scene's
 * header. The page is fetched after a short wait, during which a notice about the internet stands
 * in its place. The tests use this delay to leave early or to cut the connection, and read the
 * server's request log to see what was fetched.
 */
#include "platform/display/Display.h"
#include "promotion/PublisherTest.h"
#include "support/lockSteps.h"

namespace romp::test {
namespace {

using ParentsSceneTest = PublisherTest;

TEST_F(ParentsSceneTest, ShowsThePageUnderItsHeaderOnceTheLockIsPassed) {
    options.machine.device = {.pixelWidth = 512, .pixelHeight = 384};
    start();
    tapAndWait("parentsButton");
    failLock(player());
    EXPECT_EQ(player().scene(), "navHome");

    openParents();
    EXPECT_TRUE(sees("internet required"));
    // The notice comes first. The web view follows within the next 1500 ms.
    EXPECT_FALSE(sees("webView"));
    const Sighting view = player().waitFor("webView", 1500);
    // The view's y is its centre, so half the height is taken off to get its top edge, which lies
    // right under the header of 160 units.
    EXPECT_EQ(view.y - view.height / 2, 160);
    EXPECT_EQ(view.height, 1536 - 160);
    player().wait(300);
    // At 512 x 384 pixels one pixel covers four units, so row 300 is at 1200, well below the
    // header, and shows the page's background.
    EXPECT_EQ(game->runtime().display().capture().at(5, 300), (Pixel{0xfb, 0xf7, 0xe8, 255}));
    EXPECT_EQ(requestsFor("/counter.js"), 0);
    goHome();
    EXPECT_FALSE(sees("webView"));
}

TEST_F(ParentsSceneTest, TheLogoStaysWithinTheHeaderOnScreensOfEveryShape) {
    for (const auto& [width, height] : {std::pair{640, 512}, {512, 384}, {1024, 480}}) {
        options.machine.device = {.pixelWidth = width, .pixelHeight = height};
        start();
        openParents();
        // The visible top differs with the screen's shape, so the logo is measured from there and
        // not from zero.
        const double top = player().screen().yMin;
        const Sighting logo = player().waitFor("pebblenook_logo.jpg");
        EXPECT_NEAR(logo.y - top, 85, 0.01) << width << "x" << height;
        EXPECT_LE(logo.y + logo.height / 2, top + 160) << width << "x" << height;
    }
}

TEST_F(ParentsSceneTest, AsksForItsStoresPage) {
    options.machine.device.platform = Platform::Android;
    for (const auto& [store, suffix] : {std::pair{Store::Google, "gp"}, {Store::Amazon, "amazon"}}) {
        options.machine.device.store = store;
        start();
        openParents();
        // Waits until the page has been asked for; before that the last request would be another
        // one.
        player().wait(2000);
        EXPECT_EQ(server.requests().back(), std::string("/rompahoy-for-parents-") + suffix);
    }
}

TEST_F(ParentsSceneTest, SaysSoWhenThereIsNoConnectionOrNoPage) {
    server.serve(kParentsPath, {.status = 404});
    for (const bool isConnected : {true, false}) {
        start();
        if (!isConnected) loseConnection();
        openParents();
        player().waitFor("no internet", 2000);
        EXPECT_FALSE(sees("internet required"));
    }
    // The request comes from the round that got the 404. Without a connection the page is not even
    // asked for.
    EXPECT_EQ(requestsFor(kParentsPath), 1);
}

TEST_F(ParentsSceneTest, LeavingDuringTheWaitFetchesNothing) {
    start();
    openParents();
    // Leaves within the wait that precedes the fetch.
    player().wait(500);
    goHome();
    EXPECT_EQ(requestsFor(kParentsPath), 0);
}

}  // namespace
}  // namespace romp::test
