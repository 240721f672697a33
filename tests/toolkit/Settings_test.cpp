/*
 * Checks which settings follow from a store and a set of build switches. Each test builds its
 * settings anew through `settingsOn`, so no case affects another.
 */
#include "toolkit/Settings.h"

#include <gtest/gtest.h>

#include "toolkit/common/folders.h"
#include "toolkit/common/fonts.h"

namespace romp {
namespace {

// The platform is always "linux" here; only the store and the switches vary.
Settings settingsOn(const std::string& store, const BuildSwitches& switches = {}) {
    return {switches, {store, "linux"}};
}

TEST(Settings, TheReleaseGuardsChildrenAndHasNoAidsOrHosts) {
    const Settings settings = settingsOn("none");
    EXPECT_TRUE(settings.showSplash && settings.parentsGate && settings.loadMoreAppsFromServer);
    // Joined with "or", the check fails as soon as one of the three is on.
    EXPECT_FALSE(settings.unlockAllLevels || settings.skipReadingGameData || settings.cheatSling);
    EXPECT_FALSE(settings.printsEnabled);
    EXPECT_EQ(settings.webHost + settings.probeHost, "");
}

TEST(Settings, TestModePretendsToBeOnTheGoogleStore) {
    const Settings settings = settingsOn("samsung", {.testMode = true, .edition = Edition::Paid, .musicOff = true});
    // The store passed in is "samsung", yet test mode reports Google on Android. The name follows
    // that too: the paid edition is "romp_ahoy_full" here, but plain "romp_ahoy" on Apple in the
    // table below.
    EXPECT_EQ(settings.getStoreAndPlatform(), (StoreAndPlatform{"google", "android"}));
    EXPECT_EQ(settings.appLocalName, "romp_ahoy_full");
    // Music counts as enabled although `musicOff` is set.
    EXPECT_TRUE(settings.externalLinksAllowed && settings.getMusicEnabled() && settings.unlockAllLevels);
    EXPECT_FALSE(settings.showSplash || settings.parentsGate || settings.loadMoreAppsFromServer);
}

TEST(Settings, NameAndLinksFollowStoreAndEdition) {
    // Rows that differ in one value show what decides. A store in the switches wins over the one
    // passed in, so "none" with "samsung" loses its links. The Underground name appears on Amazon
    // but not on Google, and Freetime keeps links on Apple and Google only.
    const struct {
        std::string store;
        BuildSwitches switches;
        std::string name;
        bool links;
    } cases[] = {
        {"none", {}, "romp_ahoy", true},
        {"samsung", {}, "romp_ahoy", false},
        {"none", {.store = "samsung"}, "romp_ahoy", false},
        {"apple", {.edition = Edition::Freetime}, "romp_ahoy", true},
        {"google", {.edition = Edition::Freetime}, "romp_ahoy", true},
        {"amazon", {.edition = Edition::Freetime}, "romp_ahoy", false},
        {"none", {.edition = Edition::Freetime}, "romp_ahoy", false},
        {"amazon", {.edition = Edition::Underground}, "romp_ahoy_undergr", true},
        {"google", {.edition = Edition::Underground}, "romp_ahoy", true},
        {"apple", {.edition = Edition::Paid}, "romp_ahoy", true},
        {"apple", {.linksAllowed = false}, "romp_ahoy", false},
        {"apple", {.forBeta = true}, "romp_ahoy", false},
    };
    for (const auto& c : cases) {
        // The distance from the start of the table is the row's index, which a failure then
        // prints.
        SCOPED_TRACE(&c - cases);
        const Settings settings = settingsOn(c.store, c.switches);
        EXPECT_EQ(settings.appLocalName, c.name);
        EXPECT_EQ(settings.externalLinksAllowed, c.links);
    }
}

TEST(Settings, ABetaOpensAllLevelsAndHidesHintsOnlyForCaptures) {
    EXPECT_TRUE(settingsOn("none", {.forBeta = true}).unlockAllLevels);
    EXPECT_TRUE(settingsOn("none", {.forBeta = true}).getHelpEnabled());
    EXPECT_TRUE(settingsOn("none", {.forVideoCaptures = true}).getHelpEnabled());
    // Either switch alone leaves the help on; it takes both to hide it.
    EXPECT_FALSE(settingsOn("none", {.forBeta = true, .forVideoCaptures = true}).getHelpEnabled());
}

TEST(Settings, FontsAndFolders) {
    EXPECT_TRUE(fontSetFor("ja").isNative);
    EXPECT_TRUE(fontSetFor("id").semibold.bold);
    EXPECT_EQ(fontSetFor("de").medium.family, "Poppins-Medium");
    // The folder's parts are joined by dots, with one more at the end.
    EXPECT_EQ(common::getDotDir(commonGame::miscImgDir), "misc.miscImages.");
}

}  // namespace
}  // namespace romp
