/*
 * Checks which apps the catalogue offers, which one it features, and which banners and texts it
 * shows for them. AppsData comes either from dataWith, as complete entries, or from JSON through
 * parse; buildAppList then filters and orders the ids for a store. The catalogue tests change data
 * first and pass it on with useRemote, since later changes to data do not count until then.
 * chooseFeatured comes before getBannersData, which has nothing to show until an app is chosen.
 */
#include "moreApps/AppCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <filesystem>
#include <set>

#include "moreApps/appList.h"
#include "moreApps/scene/AppLinks.h"
#include "platform/files/Json.h"
#include "platform/files/TemporaryFolder.h"
#include "shell/Language.h"
#include "support/ToolkitTest.h"
#include "support/sourceTree.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

/// Every app is on offer and has a banner; the first has the highest index.
AppsData dataWith(const Ids& ids) {
    AppsData data{.graphicsDir = "https://host/"};
    double index = static_cast<double>(ids.size());
    for (const std::string& id : ids)
        data.apps.push_back({id, index--, id + ".jpg", {}, {}, {}, false, {.appStoreLink = "https://store/" + id}});
    return data;
}

// The text must be valid JSON; valid JSON of the wrong shape gives an empty optional.
std::optional<AppsData> parse(const std::string& text, const std::string& storeKey = "ios") {
    return AppsData::fromJson(Json::parse(text).value(), storeKey);
}

TEST(AppList, KeepsOneEditionOfEachApp) {
    // A plain edition gives way to its freemium one: "b" goes, "b_freemium" stays. For this game
    // its own edition wins instead, so with own "me" it is "me_freemium" that goes. "a_full" goes
    // beside a listed "a", but stays in the fourth row, where "a" itself has given way. The
    // "_undergr" edition replaces the plain one on amazon, not on google.
    const struct {
        const char* store;
        const char* own;
        Ids all, listed;
    } cases[] = {
        {"ios", "me", {"me_freemium", "a", "me", "me_full"}, {"a", "me", "me_full"}},
        {"google", "me_full", {"me", "me_full"}, {"me_full"}},
        {"ios", "me", {"a_full", "a", "b", "b_freemium", "c_full"}, {"a", "b_freemium", "c_full"}},
        {"ios", "me", {"a", "a_freemium", "a_full"}, {"a_freemium", "a_full"}},
        {"amazon", "me", {"a", "a_undergr", "me", "me_undergr"}, {"a_undergr", "me"}},
        {"google", "me", {"a", "a_undergr"}, {"a", "a_undergr"}},
    };
    for (const auto& [store, own, all, listed] : cases)
        EXPECT_EQ(buildAppList(dataWith(all), store, own), listed);
}

TEST(AppList, OrdersByAnyIndexAndLeavesOutWhatTheStoreLacks) {
    // On ios the entries from "text" on drop out for one reason each: an index that is a string,
    // an empty link, a file link, and ids with a path, a capital or no letters at all.
    const std::string text = R"({"apps": {
        "low": {"index": -7, "ios": {"appStoreLink": "https://s/"}},
        "huge": {"index": 1e300, "ios": {"appStoreLink": "itms-apps://s/"}},
        "half": {"index": 2.5, "ios": {"appStoreLink": "https://s/"}},
        "text": {"index": "3", "ios": {"appStoreLink": "https://s/"}},
        "unsold": {"index": 3, "ios": {"appStoreLink": ""}, "google": {"appStoreLink": "market://s"}},
        "unsafe": {"index": 3, "ios": {"appStoreLink": "file:///bin/sh"}},
        "../x": {"index": 3, "ios": {"appStoreLink": "https://s/"}},
        "Big": {"index": 3, "ios": {"appStoreLink": "https://s/"}},
        "": {"index": 3, "ios": {"appStoreLink": "https://s/"}}}})";
    const auto listOn = [&](const char* store) {
        return buildAppList(parse(text, storeKeyOf(store)).value(), storeKeyOf(store), "me");
    };
    // "none" reads the ios entries. Their indices fall from 1e300 through 2.5 to -7, so huge,
    // fractional and negative values must all sort as they are.
    EXPECT_THAT(listOn("none"), ElementsAre("huge", "half", "low"));
    EXPECT_THAT(listOn("google"), ElementsAre("unsold"));
    EXPECT_THAT(listOn("samsung"), ElementsAre());
    for (const char* wrongShape : {"[]", "7", "{}", R"({"apps": [{}]})", R"({"apps": "x"})"})
        EXPECT_FALSE(parse(wrongShape)) << wrongShape;
}

TEST(FilmLinks, AreHttpsAddressesWhosePathNamesAFilm) {
    for (const char* link : {"https://h/a.mp4", "https://h/a.m4v?s=1&p=2", "https://h/a.mp4#t"})
        EXPECT_TRUE(isFilmLink(link)) << link;
    // Here the film ending stands in the query, the middle of the path, the host or the fragment,
    // or the scheme is not https.
    for (const char* link : {"http://h/a.mp4", "file:///a.mp4", "https://h/?x=.mp4", "https://h/a.mp4/page",
                             "https://h.mp4", "https://h/#.mp4", "market://a.mp4"})
        EXPECT_FALSE(isFilmLink(link)) << link;
}

class AppCatalogueTest : public ToolkitTest {
protected:
    AppCatalogueTest() { language.loadLanguage("de"); }

    // An empty selectedApp stands for no choice at all.
    FeaturedChoice choose() { return catalogue.chooseFeatured("here").value_or(FeaturedChoice{}); }
    std::set<std::string> manyChoices() {
        catalogue.useRemote(data);
        std::set<std::string> chosen;
        // The choice may differ from call to call, so forty rounds gather every app that can come
        // up.
        for (int round = 0; round < 40; ++round)
            chosen.insert(choose().selectedApp);
        return chosen;
    }

    Language language{toolkit};
    AppCatalogue catalogue{toolkit, language, {}};
    AppsData data = dataWith({"romp_ahoy", "a", "b", "c"});
};

TEST_F(AppCatalogueTest, FeaturesTheGlobalAppThenThisGamesListThenAnyButTheLast) {
    data.directLink = "https://direct/";
    data.globalFeature = "c";
    data.apps[0].store.features = {"a", "b", "unlisted", "romp_ahoy"};
    EXPECT_THAT(manyChoices(), ElementsAre("c"));
    EXPECT_EQ(choose().directLink, "https://direct/");

    // This game cannot feature itself, so its own list decides. Of that list "unlisted" and the
    // game itself drop out, and the direct link, which belongs to the global feature, is gone too.
    data.globalFeature = "romp_ahoy";
    EXPECT_THAT(manyChoices(), ElementsAre("a", "b"));
    EXPECT_EQ(choose().directLink, "");

    // Nothing usable is left in the list, so any other app may come up.
    data.apps[0].store.features = {"unlisted", "romp_ahoy"};
    EXPECT_THAT(manyChoices(), ElementsAre("a", "b", "c"));
    std::string previous;
    for (int round = 0; round < 20; ++round) {
        const std::string next = choose().selectedApp;
        // Puts next into previous and compares it with the value that was there. The first round
        // compares with an empty string, so it also proves that something was chosen.
        EXPECT_NE(std::exchange(previous, next), next);
    }

    // Without an entry for this game there is no choice.
    data.apps.erase(data.apps.begin());
    EXPECT_THAT(manyChoices(), ElementsAre(""));
}

TEST_F(AppCatalogueTest, BannersStartWithTheFeaturedAppAndNeverShowThisGame) {
    data.globalFeature = "c";
    data.apps[1].bannerGraphicLink = "https://special/";
    data.apps[2].bannerGraphic = "";
    // An unknown text key must fall back to the general wording, "Mehr Apps".
    data.apps[3].store.appIconText = "no such key";
    catalogue.useRemote(data);
    EXPECT_THAT(catalogue.getBannersData(), ElementsAre());
    EXPECT_EQ(choose().appIconText, "Mehr Apps");
    // "c" leads because it is featured and "b" is missing for want of a picture. The banner link
    // of "a" goes before its store link.
    EXPECT_THAT(catalogue.getBannersData(),
                ElementsAre(BannerData{"c", "https://store/c"}, BannerData{"a", "https://special/"}));
}

TEST_F(AppCatalogueTest, TitlesFallBackToEnglishButDescriptionsDoNot) {
    data.apps[1].titles = data.apps[1].descriptions = {{"en_us", "English"}, {"de", "Deutsch"}};
    // An empty German text counts as missing: the title falls back to English, the description
    // stays empty.
    data.apps[2].titles = data.apps[2].descriptions = {{"en_us", "English"}, {"de", ""}};
    data.apps[1].store.acquireType = "buy";
    catalogue.useRemote(data);
    const auto textsOf = [&](const char* id) {
        const AppData app = catalogue.getAppData(id);
        return Ids{app.title, app.description, app.buttonText};
    };
    EXPECT_THAT(textsOf("a"), ElementsAre("Deutsch", "Deutsch", "MEHR"));
    EXPECT_THAT(textsOf("b"), ElementsAre("English", "", ""));
    EXPECT_THAT(textsOf("romp_ahoy"), ElementsAre("", testing::HasSubstr("Bewertung"), "BEWERTEN"));
    EXPECT_THAT(textsOf("unlisted"), ElementsAre("", "", ""));

    // Under "local" stands the key of a text in the game's own language data, not the title
    // itself.
    data.apps[0].titles = {{"local", "title romp_ahoy"}};
    EXPECT_EQ(AppCatalogue(toolkit, language, data).getAppData("romp_ahoy").title, "Romp Ahoy");
}

/// Runs the test in another folder than the source tree's, and comes back.
class ElsewhereTest : public AppCatalogueTest {
protected:
    ElsewhereTest() { std::filesystem::current_path(elsewhere_.path()); }
    // Leaves the temporary folder before elsewhere_ is destroyed, which happens after this body.
    ~ElsewhereTest() override { std::filesystem::current_path(home_); }

private:
    // Set before the constructor's body changes the folder, so it holds the original one.
    const std::filesystem::path home_ = std::filesystem::current_path();
    TemporaryFolder elsewhere_;
};

TEST_F(ElsewhereTest, TheDocumentedExampleWorks) {
    const std::string document = readFixture("docs/promotion.md");
    // If the fence or the brace is missing, find answers npos, which the next check catches before
    // substr would throw.
    const size_t start = document.find('{', document.find("```json"));
    ASSERT_NE(start, document.npos) << "no example in the document";
    catalogue.useRemote(parse(document.substr(start, document.find("```", start) - start)).value());
    EXPECT_EQ(choose().appIconText, "Gratis testen");
    EXPECT_EQ(catalogue.getAppData("other_game").title, "Anderes Spiel");
}

TEST_F(ElsewhereTest, AFixtureThatCannotBeReadIsNamed) {
    // Passes only if readFixture reports exactly one non-fatal failure whose message contains the
    // path.
    EXPECT_NONFATAL_FAILURE(readFixture("docs/no such page.md"), "docs/no such page.md");
}

}  // namespace
}  // namespace romp::test
