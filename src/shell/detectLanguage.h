#pragma once

#include <string>
#include <string_view>

namespace romp {

struct Locale;

bool isListedLanguage(std::string_view id);

/// The id of the game's language that suits a device's locale; "en_us" when none does.
std::string detectLanguage(const Locale& locale, bool isAndroid);

}  // namespace romp
