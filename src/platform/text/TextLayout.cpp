#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/pango.h"

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig links its tables by offsets, which the leak checker cannot follow, and the desktop's message bus keeps
/// what it allocates when a window opens until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
/// The checker's record of the thread-local blocks that loaded libraries allocate goes wrong once the graphics
/// driver's threads have run: it reads a block at a near-null address, and its tracer crashes at exit, after every test
/// has passed, most often on a busy machine. So it does not follow those blocks.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace romp {
namespace {

constexpr double kLongestSidePixels = 4096;
/// A clear border, so that the edges of turned or scaled letters stay smooth.
constexpr int kMarginPixels = 1;

auto describeFont(const TextStyle& style) {
    auto font = owned(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), style.family.empty() ? kSystemFamily : style.family.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), std::max(style.size, 1.0) * PANGO_SCALE);
    return font;
}

PangoAlignment toPango(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return PANGO_ALIGN_CENTER;
        case TextAlign::Right: return PANGO_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

}  // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : layout_(pango_layout_new(makePangoContext(style.locale).get()), g_object_unref) {
    auto* layout = static_cast<PangoLayout*>(layout_.get());
    pango_layout_set_font_description(layout, describeFont(style).get());
    pango_layout_set_alignment(layout, toPango(style.align));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (style.wrapWidth > 0) pango_layout_set_width(layout, pango_units_from_double(style.wrapWidth));
    pango_layout_set_text(layout, owned(g_utf8_make_valid(text.c_str(), -1), g_free).get(), -1);

    PangoRectangle lines;
    pango_layout_get_extents(layout, nullptr, &lines);
    width_ = style.wrapWidth > 0 ? style.wrapWidth : pango_units_to_double(lines.width);
    height_ = pango_units_to_double(lines.height);
}

int TextLayout::lineCount() const {
    return pango_layout_get_line_count(static_cast<PangoLayout*>(layout_.get()));
}

bool TextLayout::lacksGlyphs() const {
    return pango_layout_get_unknown_glyphs_count(static_cast<PangoLayout*>(layout_.get())) > 0;
}

TextLayout::Picture TextLayout::rasterise(double pixelsPerUnit) const {
    auto* layout = static_cast<PangoLayout*>(layout_.get());
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return {};

    const double scale = std::min(pixelsPerUnit, kLongestSidePixels / std::max(ink.width, ink.height));
    const auto before = [scale](int units) { return static_cast<int>(std::floor(units * scale)) - kMarginPixels; };
    const auto after = [scale](int units) { return static_cast<int>(std::ceil(units * scale)) + kMarginPixels; };
    const int left = before(ink.x);
    const int top = before(ink.y);
    Bitmap pixels(after(ink.x + ink.width) - left, after(ink.y + ink.height) - top);
    {
        const auto surface =
            owned(cairo_image_surface_create_for_data(pixels.bytes(), CAIRO_FORMAT_ARGB32, pixels.width(),
                                                      pixels.height(), pixels.bytesPerRow()),
                  cairo_surface_destroy);
        const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
        cairo_translate(cairo.get(), -left, -top);
        cairo_scale(cairo.get(), scale, scale);
        cairo_set_source_rgb(cairo.get(), 1, 1, 1);
        pango_cairo_show_layout(cairo.get(), layout);
    }
    return {std::move(pixels), left / scale, top / scale, scale};
}

}  // namespace romp
