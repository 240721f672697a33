/*
 * Plays through the More Apps scene: its list of apps, the banner carousel, the trailers, the
 * links that lead out and the ways to leave. The tests enter from the home screen with synthetic
 * touches, then compare positions in content units, captured pixels or the addresses that the game
 * asked the system to open. Server replies and device settings are changed before entering. The
 * connection is cut after start(), when the home screen already has its data.
 */
#include "platform/audio/Audio.h"
#include "platform/display/Display.h"
#include "platform/display/Text.h"
#include "promotion/PublisherTest.h"
#include "support/lockSteps.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoreAppsSceneTest : public PublisherTest {
protected:
    void enter() {
        start();
        openMoreApps();
    }
    double yOf(const std::string& id) { return player().find("button " + id).at(0).y; }
    double xOfBanner(const std::string& id) { return player().find("banner " + id).at(0).x; }
};

TEST_F(MoreAppsSceneTest, ListsThisGameFirstAndBundlesLastWithTheirPictures) {
    enter();
    // The rows of apps are 236 apart (838, 1074, 1310, 1546). The bundle follows after 356, which
    // is 120 more than a usual step.
    EXPECT_THAT((std::vector{yOf("romp_ahoy"), yOf("trains"), yOf("kites"), yOf("boats"), yOf("bundle")}),
                ElementsAre(838, 1074, 1310, 1546, 1902));
    EXPECT_THAT(player().find("row elsewhere"), IsEmpty());
    EXPECT_TRUE(sees("romp_ahoy_icon_ios_1.png") && sees("trains_icon.png") && sees("kites_banner.jpg"));
    // This game's own icon comes from its resources and is not asked of the server.
    EXPECT_EQ(requestsFor("/pictures/romp_ahoy"), 0);
    EXPECT_EQ(player().find("empty_icon_ios.png").size(), 1) << "only the bundle's icon is missing";
}

TEST_F(MoreAppsSceneTest, TheCarouselStartsOnTheFeaturedAppAndWrapsRound) {
    enter();
    // 1024 is the middle of the 2048 units of width. Each drag to the left moves on by one banner,
    // so the third brings "kites" back and proves the wrap.
    for (const char* id : {"kites", "bundle", "trains", "kites"}) {
        EXPECT_NEAR(xOfBanner(id), 1024, 1) << id;
        player().drag({1400, 400}, {900, 300}, 200);
        player().wait(1600);
    }
    // The sideways drags must neither scroll the list nor count as a tap on a banner, which would
    // open the lock.
    EXPECT_EQ(yOf("romp_ahoy"), 838);
    EXPECT_FALSE(seesLock(player()));
}

TEST_F(MoreAppsSceneTest, TheListFollowsTheFingerAndFliesOnAfterAQuickRelease) {
    enter();
    // The finger rests for 100 ms before it lifts, so the list has no speed left and stays where
    // it was put: 838 - 100 = 738.
    player().down({150, 1400});
    player().slide({150, 1400}, {150, 1300}, 200);
    player().wait(100);
    player().up({150, 1300});
    player().wait(1000);
    EXPECT_NEAR(yOf("romp_ahoy"), 738, 0.01);

    // The steps of a drag's last frames, and how far the list flies on: 20 times the last one, also when it repeats
    // the one before it, as in a steady drag.
    const std::pair<std::vector<double>, double> releases[] = {
        {{5, 10, 15}, 20 * 15}, {{5, 10, 10}, 20 * 10}, {{10, 10}, 20 * 10}, {{10, 10, 10}, 20 * 10}};
    for (const auto& [steps, flight] : releases) {
        // Pulls the list back to its top, so that each round starts from 838 again.
        player().drag({150, 750}, {150, 1500});
        player().wait(2000);
        // For the steps 5, 10 and 15 the finger ends at 1370. The list has followed it by 30 and
        // flies on by 20 * 15 = 300, so the first row comes to rest at 838 - 30 - 300 = 508.
        double y = 1400;
        player().down({150, y});
        for (const double step : steps)
            player().move({150, y -= step});
        player().up({150, y});
        player().wait(2000);
        EXPECT_NEAR(yOf("romp_ahoy"), 838 - (1400 - y) - flight, 0.01) << testing::PrintToString(steps);
    }

    // A drag of 1100 runs into the end of the list. There the lower edge of the bundle's band
    // stops 25 units below the screen's bottom at 1536.
    player().drag({150, 1400}, {150, 300});
    player().wait(2000);
    const Sighting band = player().find("bundleBand").at(0);
    EXPECT_NEAR(band.y + band.height / 2, 1536 + 25, 0.01);
}

TEST_F(MoreAppsSceneTest, EveryWayOutNeedsTheLock) {
    options.machine.device.store = Store::Apple;
    enter();
    const std::pair<const char*, const char*> ways[] = {
        {"button romp_ahoy", "https://store.example/romp?action=write-review&id=1"},
        {"icon trains", "https://store.example/trains"},
        {"banner kites", "https://store.example/kites-offer"},
        {"video trains", "https://films.example/watch?film=trains.mp4"},
    };
    // The record grows over the whole game, so the complete list is compared: after a failed lock
    // it must be unchanged, after a passed one longer by exactly this link.
    std::vector<std::string> opened;
    for (const auto& [name, link] : ways) {
        tapAndWait(name);
        failLock(player());
        EXPECT_EQ(record().openedUrls, opened) << name;
        tapAndWait(name);
        passLock(player());
        opened.push_back(link);
        EXPECT_EQ(record().openedUrls, opened) << name;
        EXPECT_FALSE(seesLock(player()));
    }
    // With the gate switched off, the tap alone opens the link.
    settings().parentsGate = false;
    tapAndWait("button kites");
    EXPECT_EQ(record().openedUrls.back(), "https://store.example/kites");
}

TEST_F(MoreAppsSceneTest, WithoutAConnectionLinksAndFilmsEndInTheAlert) {
    for (const auto& [locale, title] : {std::pair{"en_US", "Warning"}, {"de_DE", ""}}) {
        options.machine.device.locale = Locale::fromPosix(locale);
        enter();
        loseConnection();
        tapAndWait("button kites");
        passLock(player());
        // The first alert has to be dismissed before the film's button is tapped. That button has
        // no lock to pass, since this film plays inside the game, unlike that of "trains", which
        // is a link.
        tapAndWait("alert button");
        tapAndWait("video kites");
        ASSERT_EQ(record().alerts.size(), 2);
        EXPECT_EQ(record().alerts[0].title, title);
        // Without its first letter the word matches whether it is capitalised or not, and in both
        // languages.
        EXPECT_THAT(record().alerts[1].message, testing::HasSubstr("nternet"));
        EXPECT_THAT(record().openedUrls, IsEmpty());
        EXPECT_FALSE(sees("trailerWindow"));
    }
}

TEST_F(MoreAppsSceneTest, EnteredWithoutAConnectionItShowsTheBuiltInDataOnWhite) {
    options.machine.device = {.pixelWidth = 400, .pixelHeight = 300};
    start();
    // The home screen had the connection and its data, yet the scene goes by the state on entry
    // and lists no downloaded app.
    loseConnection();
    openMoreApps();
    EXPECT_THAT(player().find("row kites"), IsEmpty());
    // Looks at the middle of the lowest pixel row of the 400 x 300 screen.
    EXPECT_EQ(game->runtime().display().capture().at(200, 299), (Pixel{255, 255, 255, 255}));
}

TEST_F(MoreAppsSceneTest, TheTrailerLoopsWithSoundUntilItIsClosed) {
    options.machine.device = {.pixelWidth = 400, .pixelHeight = 300};
    enter();
    player().drag({150, 1400}, {150, 1300}, 1000);
    player().wait(1000);
    tapAndWait("video kites");
    // Samples the centre of the screen, which the film fills with red first and blue afterwards.
    // Seeing red a second time proves that it has started over.
    const auto showsRed = [&] { return game->runtime().display().capture().at(200, 150).r > 200; };
    for (const bool isRed : {true, false, true, false})
        EXPECT_TRUE(player().waitUntil([&] { return showsRed() == isRed; }, 1000));
    EXPECT_TRUE(game->runtime().audio().isSoundtrackPlaying());
    EXPECT_FALSE(sees("spinner"));

    tapAndWait("close.png");
    EXPECT_FALSE(sees("trailerWindow"));
    EXPECT_FALSE(game->runtime().audio().isSoundtrackPlaying());
}

TEST_F(MoreAppsSceneTest, ADamagedFilmLeavesTheSpinnerTurning) {
    server.serve("/films/kites.mp4", {"no film"});
    enter();
    tapAndWait("video kites");
    player().wait(5000);
    EXPECT_TRUE(sees("spinner"));
    EXPECT_THAT(player().errors(), ElementsAre(testing::HasSubstr("kites.mp4")));
    // The error line was expected. Without this, TearDown() would fail the test for it.
    game->runtime().log().clearProblems();
}

TEST_F(MoreAppsSceneTest, OnIosTheTrailerFillsTheScreen) {
    options.machine.device.platform = Platform::Ios;
    enter();
    tapAndWait("video kites");
    EXPECT_EQ(player().waitFor(server.url("/films/kites.mp4?profile=1")).width, 2048);
    EXPECT_FALSE(sees("trailerWindow"));
}

TEST_F(MoreAppsSceneTest, TheBackKeyClosesTheLockOrTheTrailerBeforeItLeaves) {
    options.machine.device.platform = Platform::Android;
    enter();
    for (const auto& [name, window] : {std::pair{"button kites", "parentLock"}, {"video kites", "trailerWindow"}}) {
        tapAndWait(name);
        // Makes sure that the window was open; otherwise its absence after the back key would
        // prove nothing.
        ASSERT_TRUE(sees(window));
        player().pressBack();
        player().wait(1000);
        EXPECT_FALSE(sees(window));
        EXPECT_EQ(player().scene(), sceneName(SceneId::MoreApps));
    }
    // With no window left open, the same key leaves the scene.
    player().pressBack();
    player().waitForScene("navHome");
}

TEST_F(MoreAppsSceneTest, AnAnswerThatComesAfterTheSceneHasBegunToLeaveDoesNothing) {
    enter();
    // The lock's answer, or the probe's a tick later, falls before, inside and after the cross-fade.
    for (double heldMs = 2200; heldMs < 2700; heldMs += 33) {
        tapAndWait("button kites");
        // The hold uses touch 2, so that the back button can be tapped while it lasts.
        player().down(lockNumber(player()), 2);
        player().wait(heldMs);
        player().tapOn("backButton");
        player().waitUntil([&] { return player().scene() == "navHome"; });
        // Whether the link still opened in time depends on the hold, so both outcomes are accepted
        // here. What counts is that nothing more opens during the next three seconds at home.
        const size_t openedInTime = record().openedUrls.size();
        player().wait(3000);
        EXPECT_EQ(record().openedUrls.size(), openedInTime) << heldMs;
        player().up({0, 0}, 2);
        openMoreApps();
    }
}

TEST_F(MoreAppsSceneTest, LeavingAbandonsDownloadsAndLeaksNothing) {
    enter();
    goHome();
    // Counts after one complete visit, so that objects which the first visit creates for good do
    // not look like a leak.
    const int objects = game->runtime().display().objectCount();
    server.serve("/pictures/banner_1.jpg", {.fault = Reply::Fault::NeverAnswers});
    server.serve("/films/kites.mp4", {.fault = Reply::Fault::NeverAnswers});
    // Neither the banner nor the film will ever be answered. Both downloads are still under way
    // when the scene is left, and the game must not be held up waiting for them.
    game->runtime().network().setAwaitAnswers(false);
    openMoreApps();
    player().tapOn("video kites");
    player().waitFor("spinner", 1e9);
    player().tapOn("backButton");
    player().waitForScene("navHome");
    game->runtime().network().setAwaitAnswers(true);
    player().wait(2000);
    EXPECT_EQ(game->runtime().display().objectCount(), objects);
}

TEST_F(MoreAppsSceneTest, EveryLanguagesCaptionsFitTheirPillsAndThePlate) {
    // The captions need a game but no particular scene, so start() and its waits are skipped.
    game.emplace(options);
    Language& language = game->app().language();
    const auto sizeOf = [&](const char* key, TextParams params) {
        const TextEntry entry = language.getString(key, Language::kMoreAppsGroup);
        EXPECT_NE(entry.text, "") << key;
        params.text = entry.text;
        // A language may correct the size of a single caption, so the text is measured with that
        // correction, as an addition to the base size of 40.
        params.fontSize += entry.number("sizeOff");
        return *Text(game->runtime(), params).localBounds();
    };
    for (const auto id : Settings::getLanguages()) {
        language.loadLanguage(id);
        // The captions on pills are set on one line, so their width is what counts. Those on the
        // plate wrap at 264 units, and there the height is the limit.
        for (const char* key : {"review", "more", "try for free short"})
            EXPECT_LT(sizeOf(key, {.font = {.bold = true}, .fontSize = 40}).width(), 275) << id << " " << key;
        for (const char* key : {"more apps", "try for free"})
            EXPECT_LT(sizeOf(key, {.width = 264, .fontSize = 40}).height(), 104) << id << " " << key;
    }
}

}  // namespace
}  // namespace romp::test
