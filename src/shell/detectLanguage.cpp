#include "shell/detectLanguage.h"

#include <algorithm>
#include <cctype>

#include "platform/Device.h"
#include "toolkit/Settings.h"

namespace romp {
namespace {

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// What Android's locale identifier says beyond the language code.
std::string variantOnAndroid(const std::string& identifier) {
    if (identifier == "zh_cn") return "ch_si";
    if (identifier == "zh_tw") return "ch_tr";
    return identifier;
}

/// What the other platforms' interface language says beyond the language code.
std::string variantElsewhere(const std::string& primary, const std::string& interfaceLanguage) {
    const bool isChinese = primary == "zh" || interfaceLanguage.starts_with("zh-hant-");
    if (!isChinese || interfaceLanguage.empty()) return interfaceLanguage;
    return interfaceLanguage.find("hans") != std::string::npos ? "ch_si" : "ch_tr";
}

}  // namespace

bool isListedLanguage(std::string_view id) {
    return std::ranges::count(Settings::getLanguages(), id) > 0;
}

std::string detectLanguage(const Locale& locale, bool isAndroid) {
    const std::string primary = lowered(locale.language);
    const std::string secondary = isAndroid ? variantOnAndroid(lowered(locale.identifier))
                                            : variantElsewhere(primary, lowered(locale.interfaceLanguage));
    const bool isNorwegian = primary == "nb" || primary == "nn" || primary == "no";
    if (isNorwegian && !secondary.starts_with("ch_")) return "nb";
    // The game has no regional variants of Spanish or English, so those fall through to the language code.
    if (isListedLanguage(secondary) && (isAndroid || primary != "es")) return secondary;
    if (isListedLanguage(primary)) return primary;
    return std::string(Settings::getLanguages().front());
}

}  // namespace romp
