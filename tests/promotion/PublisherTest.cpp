/*
 * Serves a small publisher site from the test's own HTTPS server and drives a complete game
 * against it. The constructor fills the server and points the game's options at it, start() builds
 * a game from those options, and the navigation helpers then act on the running game. Options
 * therefore have to be changed before start(). The server outlives the games, so its request log
 * runs on through several starts in one test.
 */
#include "promotion/PublisherTest.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/locations.h"
#include "support/lockSteps.h"
#include "support/media.h"
#include "support/sourceTree.h"

namespace romp::test {
namespace {

std::string contentOf(const std::string& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

std::string siteFile(const std::string& name) {
    return readFixture("tests/promotion/site/" + name);
}

// Fails the test if `from` does not occur, so that an edited fixture cannot turn a replacement
// into a silent no-op. The search resumes behind the inserted text, which lets `to` contain `from`
// without looping for ever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    ASSERT_THAT(text, testing::HasSubstr(from));
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

PublisherTest::PublisherTest() {
    options.machine.network = server.trustingOptions();
    options.app.switches = {.showParentsButton = true, .webHost = server.host(), .probeHost = server.host()};

    // Some of the game's own pictures stand in for those of other apps.
    const std::string resources = findResourceFolder().value() + "/";
    const std::string home = resources + "navigation/myImages/navHome/";
    static const std::string film = redThenBlueFilm();
    server.serve(kDataPath, {dataText()});
    server.serve("/pictures/icon_1.png", {contentOf(home + "play_button.png")});
    server.serve("/pictures/icon_2.png", {contentOf(resources + "navigation/myImages/icon-home.png")});
    server.serve("/pictures/banner_1.jpg", {contentOf(home + "home_left-x05.jpg")});
    server.serve("/pictures/banner_2.jpg", {contentOf(home + "home_right-x05.jpg")});
    server.serve("/pictures/logo.png", {contentOf(home + "logo.png")});
    server.serve("/films/kites.mp4", {film});
    server.serve(kParentsPath, {siteFile("parents.html")});
    server.serve("/parents.css", {siteFile("parents.css")});
}

void PublisherTest::TearDown() {
    if (!game) return;
    EXPECT_THAT(player().errors(), testing::IsEmpty());
}

void PublisherTest::start() {
    // emplace() destroys the previous game, so its error lines have to be checked first.
    TearDown();
    game.emplace(options);
    player().waitForScene("navHome");
    player().wait(2000);
}

void PublisherTest::goHome() {
    player().tapOn("backButton");
    player().waitForScene("navHome");
    player().wait(2000);
}

void PublisherTest::openMoreApps() {
    player().tapOn("cornerIcon");
    player().waitForScene(sceneName(SceneId::MoreApps));
    player().wait(1500);
}

void PublisherTest::openParents() {
    player().tapOn("parentsButton");
    passLock(player());
    player().waitForScene("navParents");
}

void PublisherTest::tapAndWait(std::string_view name) {
    player().tapOn(name);
    player().wait(400);
}

std::string PublisherTest::dataText(const std::vector<std::pair<std::string, std::string>>& changes) const {
    std::string text = siteFile("apps.json");
    // The changes come before HOST is filled in, so a pair may search for text that contains HOST,
    // or insert it.
    for (const auto& [from, to] : changes)
        replaceAll(text, from, to);
    replaceAll(text, "HOST", server.host());
    return text;
}

int PublisherTest::requestsFor(const std::string& path) const {
    // Compares the start of the target, so a request with a query such as "?timeStamp=..." counts
    // for its plain path.
    return static_cast<int>(
        std::ranges::count_if(server.requests(), [&](const std::string& target) { return target.starts_with(path); }));
}

std::vector<std::string> PublisherTest::filesWritten() {
    namespace fs = std::filesystem;
    game->runtime().files().flush();
    // The file "x" need not exist: its path is used to climb from the temporary folder to the
    // parent it shares with "documents".
    const fs::path root = fs::path(*game->runtime().files().path("x", Folder::Temporary)).parent_path().parent_path();
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(root));
    }
    std::erase(names, "documents/progress.json");
    return names;
}

}  // namespace romp::test
