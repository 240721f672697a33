#pragma once

#include <string>

namespace romp {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string family;  ///< Empty for the system font. Letters that the family lacks come from another.
    bool bold = false;
    double size = 0;       ///< Of the em, in content units.
    double wrapWidth = 0;  ///< 0 to break lines only where the text does.
    TextAlign align = TextAlign::Left;
    std::string locale;  ///< Chooses between the Chinese, Japanese and Korean forms of a character.
};

}  // namespace romp
