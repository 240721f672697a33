#pragma once

#include <litehtml/litehtml.h>

#include "platform/text/pango.h"

namespace romp::web {

/// One of a web page's fonts: it measures words and paints them, in the page's own pixels.
class PageFont {
public:
    struct Style {
        std::string families;  ///< Separated by commas.
        int size = 0;
        int weight = 0;
        bool isItalic = false;
        unsigned decoration = 0;
    };

    PageFont(PangoContext* context, const Style& style);

    const litehtml::font_metrics& metrics() const { return metrics_; }
    int widthOf(const char* word);
    void paint(cairo_t* cairo, const char* word, const litehtml::position& box);

private:
    GObjectPtr<PangoLayout> layout_;
    litehtml::font_metrics metrics_;
    Style style_;
};

/// Cuts a text into single white spaces and the pieces between which a line may break, in any script.
void splitIntoWords(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace);

}  // namespace romp::web
