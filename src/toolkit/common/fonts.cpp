/*
 * Chooses fonts by exact match of the language id; an id outside the list gets Poppins.
 */
#include "toolkit/common/fonts.h"

#include "toolkit/common/lists.h"

namespace romp {

FontSet fontSetFor(std::string_view languageId) {
    constexpr std::string_view kNativeLanguages[] = {"ch_si", "ch_tr", "ja", "ko", "ru", "hi", "id"};
    if (common::existsInTable(kNativeLanguages, languageId)) {
        // Two system fonts fill five weights: plain up to medium, bold from semibold.
        const Font system, systemBold{.bold = true};
        return {system, system, system, systemBold, systemBold, true};
    }
    return {{"Poppins-Light"}, {"Poppins-Regular"}, {"Poppins-Medium"}, {"Poppins-SemiBold"}, {"Poppins-Bold"}, false};
}

}  // namespace romp
