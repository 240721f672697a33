/*
 * Loads pages from a local HTTPS server into a web view and judges them by captured pixels, the
 * scroll position, the paths the server was asked for and the failures noted in the diary. A page
 * is served first, then requested, and the player's wait gives it time to arrive before anything
 * is checked. Touches are given in stage units, two to a pixel, while colours are read in pixels.
 */
#include "platform/web/WebView.h"

#include "platform/display/Display.h"
#include "support/HttpsServer.h"
#include "support/RuntimeTest.h"
#include "support/media.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The fields run blue, green, red, alpha, so red has its 255 in third place.
constexpr Pixel kRed{0, 0, 255, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{255, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A base class rather than a member of the fixture, because bases are built in order and the
// server must exist when RuntimeTest is given its network options.
struct WithServer {
    HttpsServer server;
};

/// A screen pixel is a pixel of the page here. The view covers all but the lowest 168 rows.
class WebViewTest : public WithServer, public RuntimeTest {
protected:
    WebViewTest()
        : RuntimeTest({.device = {.pixelWidth = 1024, .pixelHeight = 768}, .network = server.trustingOptions()}) {
        view->onFailed = note("failed");
    }

    void open(const std::string& html) {
        server.serve("/site/page", {html});
        view->request(server.url("/site/page"));
        player.wait(500);
    }
    Pixel at(int x, int y) { return runtime.display().capture().at(x, y); }

    Ref<WebView> view = stage.add<WebView>(1024, 600, 2048, 1200);
};

TEST_F(WebViewTest, ShowsThePageWithItsSheetsAndPicturesButRunsNoScript) {
    // The sheet imports itself, which must neither loop nor fetch it twice. Paths in a sheet are
    // resolved against that sheet, so ../tile.png in /css/more/deep.css means /css/tile.png.
    server.serve("/css/main.css", {"@import 'more/deep.css'; @import url(main.css); body, div { margin: 0 }"});
    server.serve("/css/more/deep.css", {"#a { height: 50px; background: #f00; border-left: 10px solid #000 }"
                                        "#b { height: 50px; background: url(../tile.png) }"});
    server.serve("/css/tile.png", {plainPicture("png", "lime", 8, 8)});
    server.serve("/site/photo.png", {plainPicture("png", "blue", 200, 100)});
    server.serve("/site/damaged.png", {plainPicture("png", "blue", 200, 100).substr(0, 80)});
    open(
        "<link rel=stylesheet href=/css/main.css><link rel=stylesheet href=missing.css><script src=code.js></script>"
        "<div id=a></div><div id=b></div><script>document.write('text')</script><img src=photo.png width=400>"
        "<img src=damaged.png><img src=file:///etc/passwd><img src=http://" +
        server.host() + "/plain.png>");

    EXPECT_EQ(at(5, 25), kBlack);
    EXPECT_EQ(at(500, 25), kRed);
    EXPECT_EQ(at(900, 75), kGreen);
    // The photo starts at row 100 below the two 50-pixel boxes. Width 400 doubles its height to
    // 200, so row 290 is blue only if the height grew along with the width.
    EXPECT_EQ(at(1, 290), kBlue);
    EXPECT_EQ(at(420, 290), kWhite);
    // The script, the file URL and the plain http picture must not appear here. The order is left
    // open, but a second fetch of any path would fail the match.
    EXPECT_THAT(server.requests(),
                UnorderedElementsAre("/site/page", "/css/main.css", "/site/missing.css", "/css/more/deep.css",
                                     "/css/tile.png", "/site/photo.png", "/site/damaged.png"));
}

TEST_F(WebViewTest, FollowsTheFingerGlidesOnAndStaysInsideItsBox) {
    open(
        "<body style='margin:0'><div style='height:700px;background:red'></div>"
        "<div style='height:1300px;background:blue'></div>");
    player.down({500, 1000});
    player.slide({500, 1000}, {500, 600}, 200);
    // Resting the finger before lifting it leaves no speed to glide with, so the scroll stays at
    // 400 units. That is 200 pixels, which puts the edge between red and blue at row 500.
    player.wait(100);
    player.up({500, 600});
    player.wait(500);
    EXPECT_NEAR(view->scrolled(), 400, 0.01);
    EXPECT_EQ(at(100, 498), kRed);
    EXPECT_EQ(at(100, 502), kBlue);
    EXPECT_EQ(at(100, 602), kBlack);

    player.drag({500, 1000}, {500, 800}, 130);
    player.wait(2000);
    // The finger adds 200 units to the 400, so anything beyond 600 comes from the glide.
    EXPECT_GT(view->scrolled(), 900);
    player.drag({500, 1100}, {500, 0}, 100);
    player.wait(2000);
    // The page is 2000 pixels high and the view 600, which leaves 1400 pixels, or 2800 units, to
    // scroll.
    EXPECT_EQ(view->scrolled(), 2800);
}

TEST_F(WebViewTest, BreaksLinesInTextWithoutSpaces) {
    std::string kana;
    for (int i = 0; i < 300; ++i)
        kana += "あそび";
    open("<p style='font-size:60px'>" + kana);
    player.drag({500, 1000}, {500, 800});
    EXPECT_GT(view->scrolled(), 100);
}

TEST_F(WebViewTest, FollowsOnlyLinksThatStayOnItsHost) {
    server.serve("/site/next", {"<body style='background:lime'>"});
    open(
        "<style>body { margin: 0 } a { display: block; height: 100px }</style><a href=https://localhost:1/x>a</a>"
        "<a href=javascript:go()>b</a><a href=gone>c</a><a href='next#top'><b>d</b></a>");
    // Each link is 200 units high, so these taps hit the first three: another host, a script and a
    // page that is missing. The last is asked for, yet the old page stays and no failure is noted.
    for (const double y : {100, 300, 500}) {
        player.tap({500, y});
        player.wait(200);
        EXPECT_EQ(view->url(), server.url("/site/page"));
    }
    player.tap({8, 620});
    player.wait(200);
    EXPECT_EQ(at(500, 500), kGreen);
    EXPECT_THAT(server.requests(), ElementsAre("/site/page", "/site/gone", "/site/next"));
    EXPECT_THAT(diary, ElementsAre());
}

TEST_F(WebViewTest, ReportsAPageThatCannotBeHadUnlessItIsGoneItself) {
    server.serve("/cut", {.body = "<p>Some text</p>", .fault = Reply::Fault::CutOff});
    server.serve("/huge", {.fault = Reply::Fault::NeverEnds});
    server.serve("/away", {.status = 302, .location = "http://" + server.host() + "/plain"});
    for (const char* path : {"/missing", "/cut", "/huge", "/away"}) {
        view->request(server.url(path));
        player.wait(100);
        // Emptying the diary for each path shows that every request fails exactly once, the
        // endless reply included.
        EXPECT_THAT(std::exchange(diary, {}), ElementsAre("failed")) << path;
    }
    view->request(server.url("/missing"));
    // The view goes before its answer is handled, and the failure must then stay unreported.
    view->removeSelf();
    player.wait(100);
    EXPECT_THAT(diary, ElementsAre());
}

}  // namespace
}  // namespace romp::test
