/*
 * Measures and paints words with one Pango layout, whose text is replaced on each call while its
 * font stays fixed. The constructor derives the metrics by which the layout engine sizes its
 * boxes, and paint uses the same descent to find the baseline again, so the two must agree. The
 * splitting of text at the end needs no font and works on its own.
 */
#include "platform/web/PageFont.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace romp::web {
namespace {

constexpr int kLargestSize = 500;
// Shares of the font's size.
constexpr double kSmallLetterHeight = 0.52;
// At size 50 a line is 3 pixels thick; an underline begins 5 below the baseline and a strike 15
// above it.
constexpr double kLineThickness = 0.06;
constexpr double kUnderlineDrop = 0.1;
constexpr double kStrikeRise = 0.3;

}  // namespace

PageFont::PageFont(PangoContext* context, const Style& style)
    : layout_(pango_layout_new(context), g_object_unref), style_(style) {
    style_.size = std::clamp(style.size, 1, kLargestSize);
    // CSS puts quotes around names with spaces, but Pango expects a plain list with commas and
    // would take the quotes as part of the name.
    std::erase_if(style_.families, [](char letter) { return letter == '"' || letter == '\''; });

    const auto font = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), style_.families.c_str());
    // An absolute size is counted in device units times PANGO_SCALE, so the size means pixels and
    // does not depend on a screen resolution.
    pango_font_description_set_absolute_size(font.get(), style_.size * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(std::clamp(style.weight, 100, 900)));
    pango_font_description_set_style(font.get(), style.isItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_.get(), font.get());

    // One letter is enough, because the logical height of a line comes from the font and not from
    // the shapes in it.
    pango_layout_set_text(layout_.get(), "x", -1);
    pango_layout_get_pixel_size(layout_.get(), nullptr, &metrics_.height);
    metrics_.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout_.get()));
    // Taken as the remainder, so that ascent and descent add up to the height in spite of
    // rounding.
    metrics_.descent = metrics_.height - metrics_.ascent;
    metrics_.x_height = static_cast<int>(style_.size * kSmallLetterHeight);
}

int PageFont::widthOf(const char* word) {
    int width = 0;
    pango_layout_set_text(layout_.get(), word, -1);
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Pango counts 1024 units to a pixel and this rounds to the nearest: 10700 units are 10.45
    // pixels and give 10.
    return PANGO_PIXELS(width);
}

void PageFont::paint(cairo_t* cairo, const char* word, const litehtml::position& box) {
    // The bottom of the box less the descent: a box at y 100, 20 high, with a descent of 5 has its
    // baseline at 115.
    const double baseline = box.y + box.height - metrics_.descent;
    pango_layout_set_text(layout_.get(), word, -1);
    cairo_move_to(cairo, box.x, baseline);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout_.get(), 0));
    // Drops the current point left by the move, so that the rules below start from an empty path.
    cairo_new_path(cairo);

    const auto rule = [&](double drop) {
        cairo_rectangle(cairo, box.x, baseline + drop * style_.size, box.width, kLineThickness * style_.size);
        cairo_fill(cairo);
    };
    if (style_.decoration & litehtml::font_decoration_underline) rule(kUnderlineDrop);
    if (style_.decoration & litehtml::font_decoration_linethrough) rule(-kStrikeRise);
}

void splitIntoWords(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) {
    // Repairs broken UTF-8 first, as the steps from letter to letter and the count of letters
    // below both rely on valid text.
    const auto valid = owned(g_utf8_make_valid(text, -1), g_free);
    // Pango describes the positions between letters, which are one more than the letters.
    std::vector<PangoLogAttr> letters(g_utf8_strlen(valid.get(), -1) + 1);
    pango_get_log_attrs(valid.get(), -1, -1, nullptr, letters.data(), static_cast<int>(letters.size()));

    std::string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(word.c_str());
        word.clear();
    };
    auto letter = letters.begin();
    for (const char* at = valid.get(); *at; at = g_utf8_next_char(at), ++letter) {
        const std::string bytes(at, static_cast<const char*>(g_utf8_next_char(at)));
        const bool isSpace = g_ascii_isspace(*at);
        // The flag means that a line may break before this letter, so the word so far ends here:
        // "well-known" gives "well-" and "known".
        if (isSpace || letter->is_line_break) endWord();
        if (isSpace) {
            onSpace(bytes.c_str());
        } else {
            word += bytes;
        }
    }
    // The last word has no space or break after it inside the loop.
    endWord();
}

}  // namespace romp::web
