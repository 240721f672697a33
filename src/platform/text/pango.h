#pragma once

#include <memory>
#include <string>

#include <pango/pangocairo.h>

// What the users of Pango and Cairo share. Only for the platform's own .cpp files.
namespace romp {

/// It has the measures of Arial, for which the screens are laid out.
inline constexpr const char* kSystemFamily = "Liberation Sans";

template <class T, class Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

template <class T>
using GObjectPtr = std::unique_ptr<T, void (*)(gpointer)>;

/// Without hinting, a text takes the same room at every scale.
inline GObjectPtr<PangoContext> makePangoContext(const std::string& locale) {
    auto context = owned(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    const auto options = owned(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    if (!locale.empty()) pango_context_set_language(context.get(), pango_language_from_string(locale.c_str()));
    return context;
}

}  // namespace romp
