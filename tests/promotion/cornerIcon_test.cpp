/*
 * Checks when the home screen shows the promoted app's corner icon and when it falls back on the
 * data built into the game. The tests change the build switches, the server's reply or the trusted
 * certificate, start a game and look for the icon, the catalogue's origin and the files left on
 * disk. Most changes have to precede start(), because the home screen loads its promotion while
 * start() waits.
 */
#include "moreApps/MoreApps.h"
#include "platform/files/Json.h"
#include "promotion/PublisherTest.h"
#include "support/lockSteps.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CornerIconTest : public PublisherTest {
protected:
    // The fallback has two signs that must agree: the catalogue is not the remote one, and the
    // home screen has no corner icon.
    void expectBuiltInData() {
        EXPECT_FALSE(game->app().moreApps().catalogue().isRemote());
        EXPECT_FALSE(sees("cornerIcon"));
    }
};

TEST_F(CornerIconTest, ABuildWithoutHostsOrLinksShowsNothingAndAsksNobody) {
    const std::string host = server.host();
    // No hosts at all, a probe host without a web host, and both hosts with links forbidden. One
    // server sees all three games, so the single check after the loop covers them together.
    for (const BuildSwitches& switches : {BuildSwitches{}, BuildSwitches{.probeHost = host},
                                          BuildSwitches{.webHost = host, .probeHost = host, .linksAllowed = false}}) {
        options.app.switches = switches;
        start();
        expectBuiltInData();
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(CornerIconTest, FetchesTheDataOnceARunAndLeavesWithTheHomeScreen) {
    start();
    EXPECT_TRUE(sees("kites_icon.png"));
    EXPECT_THAT(server.requests()[0], testing::MatchesRegex(kDataPath + "\\?timeStamp=[0-9]{10}"));
    // Compares parsed values, so the saved copy may differ from the served text in its layout.
    EXPECT_EQ(Json::load(game->runtime().files(), "serverData.json", Folder::Documents), Json::parse(dataText()));

    openMoreApps();
    EXPECT_FALSE(sees("cornerIcon"));
    goHome();
    EXPECT_EQ(player().find("cornerIcon").size(), 1);
    EXPECT_TRUE(sees("cornerIcon"));
    EXPECT_EQ(requestsFor(kDataPath), 1);

    // The second return home finds a truncated saved file and falls back. This shows that a return
    // reads the copy on disk again, although the data are requested once a run.
    openMoreApps();
    game->runtime().files().write("serverData.json", Folder::Documents, "{\"apps\":");
    goHome();
    expectBuiltInData();
}

TEST_F(CornerIconTest, ADirectLinkOpensOnlyThroughTheLock) {
    // Both search texts end just behind the opening quote of a value, so the new text goes in
    // front of whatever the fixture holds there.
    server.serve(kDataPath, {dataText({{R"(Feature_ios": ")", R"(Feature_ios": "trains)"},
                                       {R"(Link_ios": ")", R"(Link_ios": "https://direct.example/)"}})});
    start();
    tapAndWait("trains_icon.png");
    // The icon is dimmed while the lock is open and has to regain full alpha once the lock is
    // failed.
    EXPECT_NEAR(player().waitFor("cornerIcon").alpha, 0.4, 0.001);
    failLock(player());
    EXPECT_EQ(player().waitFor("cornerIcon").alpha, 1);
    EXPECT_THAT(record().openedUrls, IsEmpty());

    tapAndWait("cornerIcon");
    passLock(player());
    player().wait(2000);
    EXPECT_THAT(record().openedUrls, ElementsAre("https://direct.example/"));
    EXPECT_EQ(player().scene(), "navHome");
}

TEST_F(CornerIconTest, ABadDataFileEndsInTheBuiltInDataAndLeavesNoFile) {
    using enum Reply::Fault;
    // The first cases break the transfer, the later ones deliver a body that cannot be used. The
    // spaces behind the cut-off body are legal JSON, so the text itself gives no reason to reject
    // it. The 100000 open brackets would take a parser that recurses per bracket just as deep.
    const std::pair<const char*, Reply> cases[] = {
        {"404", {.body = dataText(), .status = 404}},
        {"time-out", {.fault = NeverAnswers}},
        {"cut off", {.body = dataText() + std::string(9000, ' '), .fault = CutOff}},
        {"endless", {.fault = NeverEnds}},
        {"redirect to http", {.status = 302, .location = "http://" + server.host() + kDataPath}},
        {"no JSON", {"<html>"}},
        {"wrong shape", {R"({"apps": [1, 2]})"}},
        {"deep", {std::string(100000, '[')}},
        {"without this game", {dataText({{"\"romp_ahoy\"", "\"another\""}})}},
        {"without graphicsDir", {dataText({{"graphicsDir", "folder"}})}},
    };
    for (const auto& [name, reply] : cases) {
        SCOPED_TRACE(name);
        server.serve(kDataPath, reply);
        start();
        expectBuiltInData();
        EXPECT_THAT(filesWritten(), IsEmpty());
    }
}

TEST_F(CornerIconTest, ABadIconEndsInTheBuiltInData) {
    start();
    // Takes the picture's bytes from a good run, so that half of them make a file that begins
    // correctly and then stops.
    const std::string icon = game->runtime().files().read("kites_icon.png", Folder::Temporary).value();
    for (const Reply& reply : {Reply{.status = 404}, Reply{icon.substr(0, icon.size() / 2)}, Reply{""},
                               Reply{.fault = Reply::Fault::NeverEnds}}) {
        server.serve("/pictures/icon_1.png", reply);
        start();
        expectBuiltInData();
        // The data file was good and stays; of the bad icon nothing may remain in the temporary
        // folder.
        EXPECT_THAT(filesWritten(), ElementsAre("documents/serverData.json"));
    }

    // The icon's address now names a local file instead of one on the server.
    server.serve(kDataPath, {dataText({{"https://HOST/pictures/", "file:///"}})});
    start();
    expectBuiltInData();
}

TEST_F(CornerIconTest, AServerWithTheWrongCertificateIsNotBelieved) {
    HttpsServer impostor("127.0.0.2");
    impostor.serve(kDataPath, {dataText()});
    options.app.switches.webHost = impostor.host();
    // Tries the impostor's trust settings and then the usual server's. That the impostor logs no
    // request shows that the connection is given up before a path is asked for.
    for (const HttpsServer* trusted : {&impostor, &server}) {
        options.machine.network = trusted->trustingOptions();
        start();
        expectBuiltInData();
    }
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

/// Replaces one value in 25, and some keys, by something hostile.
Json mutated(const Json& json, Random& random) {
    static const Json hostile = *Json::parse(R"([null, true, -1, 0, 1e308, 2.5, "", "../../x", "/etc/passwd",
        "file:///etc/passwd", "http://127.0.0.1/a.mp4", "-x; rm", "a\u0000b\n", "kites", [], [[]], {}, {"lang": 1}])");
    // A replaced value is not descended into. One replacement in eight is a very long string, the
    // others come from the list above.
    if (random.upTo(25) == 1) return random.upTo(8) == 1 ? std::string(50000, 'W') : random.pick(hostile.elements());
    if (!json.isArray() && !json.isObject()) return json;
    Json result;
    for (const Json& element : json.elements())
        result.push(mutated(element, random));
    // Only a member whose value has a numeric "index" may get a new key: one in eight of those
    // turns from "k" into "../k", which would leave the folder if it were used in a file name.
    for (const auto& [key, value] : json.members())
        result.set(value["index"].number() && random.upTo(8) == 1 ? "../" + key : key, mutated(value, random));
    return result;
}

TEST_F(CornerIconTest, MutatedDataDoNoHarm) {
    constexpr int kRounds = 60;
    // The fixed seed gives the same mutations in each run, so a failing round can be repeated. The
    // trace is cut to 4000 characters because one mutated value alone may have 50000.
    Random random(7);
    int accepted = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutated(*Json::parse(dataText()), random).dump();
        SCOPED_TRACE(text.substr(0, 4000));
        server.serve(kDataPath, {text});
        start();
        if (sees("cornerIcon")) {
            ++accepted;
            openMoreApps();
            // Follows the first of the three ways out that survived the mutation. Nothing may open
            // before the lock is passed, and then exactly one https address.
            for (const char* name : {"button kites", "video trains", "banner kites"}) {
                if (!sees(name)) continue;
                tapAndWait(name);
                EXPECT_THAT(record().openedUrls, IsEmpty());
                passLock(player());
                EXPECT_THAT(record().openedUrls, ElementsAre(testing::StartsWith("https://")));
                break;
            }
        } else {
            expectBuiltInData();
        }
        EXPECT_THAT(
            filesWritten(),
            testing::Each(testing::MatchesRegex("documents/serverData.json|temporary/[a-z]+_(icon.png|banner.jpg)")));
    }
    // With 60 rounds, more than 15 and fewer than 60 must show the icon. Otherwise the mutations
    // would hardly reach one of the two branches above.
    EXPECT_GT(accepted, kRounds / 4);
    EXPECT_LT(accepted, kRounds);
}

}  // namespace
}  // namespace romp::test
