/*
 * Maps platforms and stores to their names and back, and derives the player's locale from POSIX
 * locale names. Each pair of lookups shares one table indexed by enum value. For the locale, a
 * name is picked from the environment, stripped of encoding and modifier, then split into language
 * and region.
 */
#include "platform/Device.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace romp {
namespace {

// The order must match the enumerators in both tables, since a value serves as the index of its
// name.
constexpr std::array<std::string_view, 5> kPlatformNames{"linux", "ios", "android", "macos", "win32"};
constexpr std::array<std::string_view, 5> kStoreNames{"none", "apple", "google", "amazon", "samsung"};

template <class Enum>
std::optional<Enum> named(const auto& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

// Cuts at the first of any of the separators; without one, the whole text comes back.
std::string_view before(std::string_view text, std::string_view separators) {
    return text.substr(0, text.find_first_of(separators));
}

bool isUntranslated(std::string_view name) {
    name = before(name, ".@");
    return name.empty() || name == "C" || name == "POSIX";
}

std::string_view environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

std::string_view nameOf(Platform platform) {
    return kPlatformNames[static_cast<size_t>(platform)];
}

std::string_view nameOf(Store store) {
    return kStoreNames[static_cast<size_t>(store)];
}

std::optional<Platform> platformNamed(std::string_view name) {
    return named<Platform>(kPlatformNames, name);
}

std::optional<Store> storeNamed(std::string_view name) {
    return named<Store>(kStoreNames, name);
}

// "zh_TW.UTF-8" gives the identifier "zh_TW", the language "zh" and the interface language
// "zh-Hant-TW".
Locale Locale::fromPosix(std::string_view name) {
    if (isUntranslated(name)) return {};
    const std::string identifier(before(name, ".@"));
    const std::string language(before(identifier, "_"));
    // For a bare "de" the start is held to 2, the end of the text, which gives an empty region;
    // substr would throw at 3.
    const std::string region = identifier.substr(std::min(language.size() + 1, identifier.size()));

    // Linux tells the two Chinese scripts apart only by region; an interface language names the script.
    std::string interfaceLanguage = language;
    if (language == "zh") interfaceLanguage += region == "TW" || region == "HK" || region == "MO" ? "-Hant" : "-Hans";
    if (!region.empty()) interfaceLanguage += "-" + region;
    return {language, identifier, interfaceLanguage};
}

Locale Locale::fromEnvironment() {
    std::string_view name;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (name.empty()) name = environment(variable);
    }
    const std::string_view preferred = before(environment("LANGUAGE"), ":");
    // LANGUAGE may be a list, of which the first entry counts, and it is ignored when the locale
    // name is empty, "C" or "POSIX".
    return fromPosix(preferred.empty() || isUntranslated(name) ? name : preferred);
}

}  // namespace romp
