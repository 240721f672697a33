/*
 * Chooses the player's language and serves texts from its XML files, which are parsed group by
 * group into a cache. The language is settled first and the cache cleared after, because file
 * paths are built from the current language. A lookup loads its group on demand, and an unknown
 * key yields an empty entry, not an error.
 */
#include "shell/Language.h"

#include <charconv>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/files/Files.h"
#include "platform/files/Xml.h"
#include "shell/detectLanguage.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr std::string_view kFallbackLanguage = Settings::getLanguages().front();

std::string languageOfDevice(const Toolkit& toolkit) {
    const Settings& settings = toolkit.settings;
    if (settings.getTestMode() && isListedLanguage(settings.testLanguageID)) return settings.testLanguageID;
    return detectLanguage(toolkit.runtime.device().locale, settings.getStoreAndPlatform().platform == "android");
}

}  // namespace

double TextEntry::number(const std::string& attribute) const {
    double value = 0;
    if (const auto found = attributes.find(attribute); found != attributes.end()) {
        const std::string& digits = found->second;
        // Parsing stops at the first character that does not fit, so "12px" gives 12. Text such as
        // "+3" fails and leaves the 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    }
    return value;
}

Language::Language(Toolkit& toolkit) : toolkit_(toolkit), current_(kFallbackLanguage) {}

// Defined here, since the header only declares XmlElement, which the cache's destructor needs
// complete.
Language::~Language() = default;

void Language::loadLanguage(std::string_view id) {
    current_ = isListedLanguage(id) ? std::string(id) : languageOfDevice(toolkit_);
    const Files& files = toolkit_.runtime.files();
    // fileOf reads current_, so the choice must already be stored.
    if (!files.exists(fileOf(kDefaultGroup)) || !files.exists(fileOf(kMoreAppsGroup))) current_ = kFallbackLanguage;
    if (toolkit_.settings.getTestMode()) toolkit_.mOut("Final selected language: " + current_);

    // The cache is keyed by group alone and would otherwise keep serving the previous language.
    cache_.clear();
    loadStringsOfGroup();
    toolkit_.setFonts(current_);
}

std::string Language::getLanguageGroup() const {
    // Without an underscore find returns npos, and substr then gives the whole id.
    return current_.substr(0, current_.find('_'));
}

TextEntry Language::getString(std::string_view key, std::string_view group) {
    if (key.empty()) return {};
    loadStringsOfGroup(group);
    // The load above has made sure of the entry. The first element with the name wins, and its
    // "text" attribute goes before its body.
    for (const XmlElement& element : cache_.find(group)->second) {
        const auto& attributes = element.properties;
        const auto name = attributes.find("name");
        if (name == attributes.end() || name->second != key) continue;
        return {attributes.contains("text") ? attributes.at("text") : element.value, attributes};
    }
    if (toolkit_.settings.getTestMode())
        toolkit_.mOut("WARNING: '" + std::string(key) + "' requested but not found in xml !");
    return {};
}

void Language::loadStringsOfGroup(std::string_view group) {
    if (!cache_.contains(group)) cache_.emplace(group, loadXml(toolkit_.runtime.files(), fileOf(group)).child);
}

void Language::unloadStringsOfGroup(std::string_view group) {
    cache_.erase(std::string(group));
}

std::string Language::fileOf(std::string_view group) const {
    if (group == kMoreAppsGroup) return "moreApps/texts/x_more_lang_" + current_ + ".xml";
    if (toolkit_.settings.singleXmlTexts) return "texts/x_lang_" + current_ + ".xml";
    const std::string stem(group == kDefaultGroup ? "texts_default" : group);
    // For "en_us" the default group is "texts/en_us/texts_default_en_us.xml".
    return "texts/" + current_ + "/" + stem + "_" + current_ + ".xml";
}

}  // namespace romp
