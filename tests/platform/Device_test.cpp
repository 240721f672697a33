/*
 * Checks how a POSIX locale name becomes a language, an identifier and an interface language, and
 * which environment variable supplies that name.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace romp {
namespace {

TEST(Locale, TurnsPosixNamesIntoWhatDevicesReport) {
    // Encoding and modifier are cut off. Chinese gains a script in the interface language: Hant
    // for TW and HK, Hans for CN or no country. "C" and the empty name become en_US.
    const struct {
        const char *name, *language, *identifier, *interfaceLanguage;
    } cases[] = {
        {"de_DE.UTF-8", "de", "de_DE", "de-DE"},
        {"fr_BE@euro", "fr", "fr_BE", "fr-BE"},
        {"zh_CN.UTF-8", "zh", "zh_CN", "zh-Hans-CN"},
        {"zh_TW", "zh", "zh_TW", "zh-Hant-TW"},
        {"zh_HK", "zh", "zh_HK", "zh-Hant-HK"},
        {"zh", "zh", "zh", "zh-Hans"},
        {"nb_NO", "nb", "nb_NO", "nb-NO"},
        {"sv", "sv", "sv", "sv"},
        {"C.UTF-8", "en", "en_US", "en-US"},
        {"", "en", "en_US", "en-US"},
    };
    for (const auto& expected : cases) {
        const Locale locale = Locale::fromPosix(expected.name);
        EXPECT_EQ(locale.language, expected.language) << expected.name;
        EXPECT_EQ(locale.identifier, expected.identifier) << expected.name;
        EXPECT_EQ(locale.interfaceLanguage, expected.interfaceLanguage) << expected.name;
    }
}

TEST(Locale, RanksTheEnvironmentLikeOtherPrograms) {
    // Empty counts as unset. These two rank above the others, so they are cleared lest the outer
    // environment decide.
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "fi_FI", 1);
    setenv("LANG", "de_DE", 1);
    EXPECT_EQ(Locale::fromEnvironment().language, "fi");
    setenv("LANGUAGE", "pt_BR:en", 1);
    EXPECT_EQ(Locale::fromEnvironment().identifier, "pt_BR");
    // "C" switches translation off, even with LANGUAGE still asking for pt_BR.
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(Locale::fromEnvironment().language, "en");
}

}  // namespace
}  // namespace romp
