/*
 * Checks which language the game picks, how its texts are looked up, and whether the shipped
 * translations are complete and fit. Tables cover the choice by locale. LanguageTest writes small
 * text files into a scratch folder and reads them through a Language, which needs loadLanguage
 * before it is asked for texts. ShippedTexts runs on the real resources, once for each language in
 * Settings.
 */
#include "shell/Language.h"

#include <random>
#include <set>

#include <gmock/gmock.h>

#include "platform/files/Xml.h"
#include "platform/text/TextLayout.h"
#include "shell/detectLanguage.h"
#include "support/ScratchFiles.h"
#include "support/ToolkitTest.h"

namespace romp::test {
namespace {

// On Android the language and the identifier decide, elsewhere the interface language does: an
// "en" device with zh-Hant-TW gets ch_tr. Upper case makes no difference, as "FR" shows. Norwegian
// nn shares the texts of nb, and languages without texts, such as id, get English.
TEST(DetectLanguage, FollowsTheLocaleOfPhonesAndTablets) {
    const struct {
        bool isAndroid;
        Locale locale;
        const char* expected;
    } cases[] = {
        {true, {"de", "de_DE", ""}, "de"},
        {true, {"es", "es_US", ""}, "es"},
        {true, {"en", "en_GB", ""}, "en_us"},
        {true, {"zh", "zh_CN", ""}, "ch_si"},
        {true, {"zh", "zh_TW", ""}, "ch_tr"},
        {true, {"zh", "zh_HK", ""}, "en_us"},
        {true, {"nn", "nn_NO", ""}, "nb"},
        {false, {"en", "", "zh-Hant-TW"}, "ch_tr"},
        {false, {"zh", "", "zh-Hans-CN"}, "ch_si"},
        {false, {"es", "", "es-MX"}, "es"},
        {false, {"en", "", "en-GB"}, "en_us"},
        {false, {"id", "", "id-ID"}, "en_us"},
        {false, {"en", "", "FR"}, "fr"},
        {false, {"", "", ""}, "en_us"},
    };
    for (const auto& [isAndroid, locale, expected] : cases)
        EXPECT_EQ(detectLanguage(locale, isAndroid), expected) << locale.identifier << locale.interfaceLanguage;
}

// The encoding and the part after @ play no role. zh_HK gives traditional Chinese here, whereas
// the same region on Android gives English.
TEST(DetectLanguage, FollowsTheLocaleOfLinux) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "ch_si"}, {"zh_TW.UTF-8", "ch_tr"}, {"zh_HK", "ch_tr"}, {"nb_NO.UTF-8", "nb"},
        {"pt_BR", "pt"},          {"de_AT@euro", "de"},     {"C", "en_us"},     {"tr_TR", "en_us"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(detectLanguage(Locale::fromPosix(name), false), expected) << name;
}

/// A German device with texts in English and German, and half of the French ones.
struct LanguageTest : testing::Test {
    // Each text names its own language, so an answer also tells which file it came from. French
    // gets no promotion file, which makes it incomplete.
    LanguageTest() {
        for (const std::string id : {"en_us", "de", "fr"})
            setGameTexts(id, "<s name='hello'>" + id + "</s>");
        for (const std::string id : {"en_us", "de"})
            setPromotionTexts(id, "<s name='hello'>more " + id + "</s>");
    }
    void setGameTexts(const std::string& id, const std::string& texts) {
        scratch.addResource("texts/x_lang_" + id + ".xml", "<all>" + texts + "</all>");
    }
    void setPromotionTexts(const std::string& id, const std::string& texts) {
        scratch.addResource("moreApps/texts/x_more_lang_" + id + ".xml", "<all>" + texts + "</all>");
    }

    // The order of these members matters: the rig takes its resource path from scratch, and
    // language takes the rig's toolkit. The constructor's body writes the texts after all three
    // exist, which works because they are read later, by loadLanguage.
    ScratchFiles scratch;
    ToolkitRig rig{{.device = {.locale = Locale::fromPosix("de_DE")}, .resources = scratch.paths.resources}};
    Language language{rig.toolkit};
};

TEST_F(LanguageTest, TakesTheAskedLanguageOrTheDevicesIfBothItsFilesExist) {
    // An empty or unknown name falls back to the device's German. French has one file of its two
    // and gives English, not German.
    const std::pair<const char*, const char*> cases[] = {{"", "de"}, {"en_us", "en_us"}, {"xx", "de"}, {"fr", "en_us"}};
    for (const auto& [asked, expected] : cases) {
        language.loadLanguage(asked);
        EXPECT_EQ(language.getLanguage(), expected) << asked;
        EXPECT_EQ(language.getString("hello").text, expected) << asked;
    }
    EXPECT_EQ(language.getLanguageGroup(), "en");
    EXPECT_TRUE(rig.toolkit.fontsStyle1);
}

TEST_F(LanguageTest, AnswersTheFirstTextOfAKeyWithItsAttributes) {
    // Covers a key used twice, a named and a numeric entity (252 is ü), a negative number, an
    // attribute that is no number, and an element without text. Missing and unreadable numbers
    // both count as 0, so callers can add them to a size unchecked.
    setGameTexts("de", "<s name='a' custom1='-7'>x &amp; &#252;</s> <s name='a'>later</s> <s name='b' sizeOff='big'/>");
    language.loadLanguage();

    EXPECT_EQ(language.getString("a").text, "x & ü");
    EXPECT_EQ(language.getString("a").number("custom1"), -7);
    EXPECT_EQ(language.getString("a").number("sizeOff"), 0);
    EXPECT_EQ(language.getString("b").text, "");
    EXPECT_EQ(language.getString("b").attributes.at("sizeOff"), "big");
    EXPECT_EQ(language.getString("b").number("sizeOff"), 0);
    EXPECT_EQ(language.getString("unknown").text, "");
}

TEST_F(LanguageTest, KeepsAGroupUntilItIsUnloaded) {
    language.loadLanguage();
    EXPECT_EQ(language.getString("hello", Language::kMoreAppsGroup).text, "more de");
    setPromotionTexts("de", "<s name='hello'>changed</s>");
    // The file has changed, but the group already held in memory still answers. Unloading makes
    // the next lookup read it again.
    EXPECT_EQ(language.getString("hello", Language::kMoreAppsGroup).text, "more de");
    language.unloadStringsOfGroup(Language::kMoreAppsGroup);
    EXPECT_EQ(language.getString("hello", Language::kMoreAppsGroup).text, "changed");
}

TEST_F(LanguageTest, WarnsOnceOfAGroupWhoseFileIsMissing) {
    // Gives each group a file of its own, named after the group and the language, as in
    // texts/de/absent_de.xml.
    rig.toolkit.settings.singleXmlTexts = false;
    scratch.addResource("texts/de/texts_default_de.xml", "<all><s name='hello'>own file</s></all>");
    language.loadLanguage();
    EXPECT_EQ(language.getString("hello").text, "own file");

    // An empty key is answered without looking for the group's file, so there is no warning yet.
    EXPECT_EQ(language.getString("", "absent").text, "");
    EXPECT_THAT(rig.player.errors(), testing::IsEmpty());
    // Two lookups in the missing group, but a single warning.
    EXPECT_EQ(language.getString("hello", "absent").text + language.getString("hello", "absent").text, "");
    EXPECT_THAT(rig.player.errors(), testing::ElementsAre(testing::HasSubstr("texts/de/absent_de.xml")));
}

TEST_F(LanguageTest, AMutatedFileGivesAllItsTextsOrNoneAndOneLine) {
    // Reads the shipped files, while the fixture's own rig reads the scratch folder.
    const ToolkitRig shipped;
    const std::pair<std::string_view, std::string> groups[] = {
        {Language::kDefaultGroup, "texts/x_lang_"}, {Language::kMoreAppsGroup, "moreApps/texts/x_more_lang_"}};
    // Markup characters, a byte that never occurs in UTF-8, and a lead byte without its successor.
    // The zero byte is appended separately because a string built from a literal ends at the first
    // one.
    const std::string alphabet = std::string("<>&#;x/='\" \n\xff\xc3") + '\0';
    std::mt19937 random(11);
    int read = 0;
    for (int round = 0; round < 200; ++round) {
        // Restores both files in each round: a language needs the two of them, and the damage from
        // the round before must be gone. The English texts stand in under the German name.
        for (const auto& [group, stem] : groups)
            scratch.addResource(stem + "de.xml", shipped.runtime.files().read(stem + "en_us.xml").value());
        const auto& [group, stem] = groups[round % 2];
        const std::string original = shipped.runtime.files().read(stem + "en_us.xml").value();
        std::string text = original;
        // One to three edits. Each replaces up to two bytes with up to two copies of one
        // character, so it may also insert, delete or change nothing.
        const int edits = 1 + round % 3;
        for (int edit = 0; edit < edits; ++edit)
            text.replace(random() % text.size(), random() % 3, random() % 3, alphabet[random() % alphabet.size()]);
        scratch.addResource(stem + "de.xml", text);
        rig.runtime.log().clearProblems();
        language.loadLanguage("de");

        // The keys come from the undamaged text, so a lost one is noticed.
        const std::vector<XmlElement> keys = parseXml(original).value().child;
        std::size_t answered = 0;
        for (const XmlElement& key : keys) {
            const TextEntry entry = language.getString(key.properties.at("name"), group);
            answered += !entry.text.empty();
            const TextStyle style{.size = 40 + entry.number("custom1") + entry.number("sizeOff"), .wrapWidth = 400};
            // Layout must cope with whatever text and size came through, and gives at least one
            // line even for an empty text.
            EXPECT_GE(TextLayout(entry.text, style).lineCount(), 1) << text;
        }
        // A file is read whole or not at all, and one edit spoils one text at the most.
        if (answered > 0) {
            ++read;
            // With three edits, for instance, at most three keys may be without a text.
            EXPECT_GE(answered + edits, keys.size()) << text;
            EXPECT_THAT(rig.player.errors(), testing::IsEmpty()) << text;
        } else {
            EXPECT_THAT(rig.player.errors(), testing::ElementsAre(testing::HasSubstr(stem + "de.xml"))) << text;
        }
    }
    // Both outcomes must occur often, with more than 20 files read and more than 20 refused, or
    // the rounds would prove little.
    EXPECT_GT(read, 20);
    EXPECT_LT(read, 180);
}

/// The game's own texts, in each language.
struct ShippedTexts : testing::TestWithParam<std::string_view> {
    ShippedTexts() { language.loadLanguage(GetParam()); }

    ToolkitRig rig;
    Language language{rig.toolkit};
};

TEST_P(ShippedTexts, HaveEveryKeyAndEveryGlyph) {
    // Without this, a fallback to English would pass the checks below in place of the language
    // meant.
    ASSERT_EQ(language.getLanguage(), GetParam());
    // A code point for private use, with no glyph here, shows that lacksGlyphs can answer true, so
    // its false answers below mean something.
    ASSERT_TRUE(TextLayout("\U000F4321", {}).lacksGlyphs());
    const std::pair<std::string_view, const char*> groups[] = {
        {Language::kDefaultGroup, "texts/x_lang_en_us.xml"},
        {Language::kMoreAppsGroup, "moreApps/texts/x_more_lang_en_us.xml"}};
    for (const auto& [group, englishFile] : groups) {
        // The English file provides the list of keys that the other languages must answer.
        for (const XmlElement& element : loadXml(rig.runtime.files(), englishFile).child) {
            const std::string key = element.properties.at("name");
            const std::string text = language.getString(key, group).text;
            EXPECT_NE(text, "") << key;
            EXPECT_FALSE(TextLayout(text, {}).lacksGlyphs()) << key;
        }
    }
    EXPECT_THAT(rig.player.errors(), testing::IsEmpty());
}

TEST_P(ShippedTexts, NameNineDifferentNumbersWithoutDigits) {
    std::set<std::string> prompts;
    for (int number = 1; number <= 9; ++number) {
        const std::string prompt = language.getString("press " + std::to_string(number)).text;
        EXPECT_EQ(prompt.find_first_of("0123456789"), std::string::npos) << prompt;
        // A set drops duplicates, so two numbers with the same prompt would leave fewer than nine.
        prompts.insert(prompt);
    }
    EXPECT_EQ(prompts.size(), 9u);
}

TEST_P(ShippedTexts, FitTheirPlaces) {
    const struct {
        std::string_view group;
        const char* key;
        TextStyle style;
        int lines;
    } places[] = {
        {Language::kDefaultGroup, "parents", {.size = 51, .wrapWidth = 440}, 1},
        {Language::kDefaultGroup, "grown-up", {.size = 73, .wrapWidth = 960}, 1},
        {Language::kDefaultGroup, "press 8", {.size = 61, .wrapWidth = 1060}, 2},
        {Language::kMoreAppsGroup, "more apps", {.size = 40, .wrapWidth = 264}, 2},
        {Language::kMoreAppsGroup, "try for free", {.size = 40, .wrapWidth = 264}, 2},
    };
    // Taken by value, because the style is changed for each language: a custom1 of -7 turns size
    // 51 into 44. The translations use this to fit a longer text into its lines.
    for (auto [group, key, style, lines] : places) {
        const TextEntry entry = language.getString(key, group);
        style.size += entry.number("custom1") + entry.number("sizeOff");
        EXPECT_LE(TextLayout(entry.text, style).lineCount(), lines) << key;
    }
}

// The language becomes the end of the test's name. GoogleTest allows just letters, digits and
// underscores there, which ids such as en_us keep to.
INSTANTIATE_TEST_SUITE_P(, ShippedTexts, testing::ValuesIn(Settings::getLanguages()),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace romp::test
