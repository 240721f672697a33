#pragma once

#include <string_view>

#include "platform/display/Text.h"

namespace romp {

/// The five weights that suit one language.
struct FontSet {
    Font light, regular, medium, semibold, bold;
    bool isNative = false;  ///< The set consists of the system's fonts.
};

/// The system's fonts for the languages whose script Poppins lacks, else Poppins.
FontSet fontSetFor(std::string_view languageId);

}  // namespace romp
