/*
 * Serves the layout engine's callbacks with fonts from PageFont, files from PageResources and
 * paint on a cairo context. While parse runs, the engine calls back for the base address, imported
 * sheets and fonts; while paint runs, it calls the drawing methods, which work on the context that
 * paint has set. References to files go through resolve, and one that is not https becomes an
 * empty address, for which PageResources fetches nothing.
 */
#include "platform/web/PageHost.h"

#include "platform/net/urls.h"
#include "platform/web/boxPainting.h"

namespace romp::web {
namespace {

// The look that a page's own rules build on. CSS starts each element as inline, so without the
// display rules headings, paragraphs and table cells would run together in one flow of text.
constexpr const char* kDefaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, blockquote, address, center, form, figure,
figcaption, header, footer, main, nav, section, article, aside, details, summary, br { display: block }
head, meta, title, link, style, script, template, iframe, svg, [hidden] { display: none }
html { width: 100%; height: 100%; position: relative }
body { margin: 8px }
p, ul, ol, dl, pre { margin: 1em 0 }
blockquote, figure { margin: 1em 40px }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
h1 { font-size: 2em; margin: 0.67em 0 }
h2 { font-size: 1.5em; margin: 0.83em 0 }
h3 { font-size: 1.17em; margin: 1em 0 }
h4, h5, h6 { margin: 1.33em 0 }
i, em, cite, address { font-style: italic }
u, ins { text-decoration: underline }
s, del { text-decoration: line-through }
small, sub, sup { font-size: 0.83em }
sub { vertical-align: sub }
sup { vertical-align: super }
pre, code { font-family: monospace }
pre { white-space: pre }
center, th, caption { text-align: center }
a[href] { color: #1565c0; text-decoration: underline }
hr { margin: 0.5em 0; border-top: 1px solid #999 }
img { display: inline-block }
ul, ol { padding-left: 40px }
ul { list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
li ul, li ol { margin: 0 }
dd { margin-left: 40px }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 1px; vertical-align: middle }
)";

}  // namespace

// The language is the part before the underscore, so "de_AT" gives "de"; a locale without one is
// kept whole.
PageHost::PageHost(PageResources& resources, std::string url, PixelSize viewport, const std::string& locale)
    : resources_(resources),
      url_(std::move(url)),
      viewport_(viewport),
      language_(locale.substr(0, locale.find('_'))),
      pango_(makePangoContext(locale)) {
    defaults_.load_master_stylesheet(kDefaultStyles);
}

litehtml::document::ptr PageHost::parse(const std::string& html) {
    // A page may be parsed several times. An earlier run may have changed the base address, and
    // sheets it imported must be handed over again, so both start afresh. The fonts stay, so
    // handles given out before keep their meaning.
    baseUrl_ = url_;
    imported_.clear();
    return litehtml::document::createFromUTF8(html.c_str(), this, &defaults_);
}

void PageHost::paint(litehtml::document& document, cairo_t* cairo, const litehtml::position& area) {
    // The context is borrowed for this one draw, and the drawing callbacks and clips may run only
    // between these two assignments.
    cairo_ = cairo;
    document.draw(0, 0, 0, &area);
    cairo_ = nullptr;
}

std::string PageHost::resolve(const char* reference, const char* base) const {
    if (!reference || !*reference) return {};
    // A reference inside a style sheet counts from the sheet's own address: "pictures/a.png" is
    // looked up beside the sheet, not beside the page. Without a base of its own it counts from
    // the page's current one.
    return HttpsUrl::parse(reference, base && *base ? base : baseUrl_).value_or(HttpsUrl{}).whole;
}

PageHost::Handle PageHost::create_font(const char* families, int size, int weight, litehtml::font_style slant,
                                       unsigned decoration, litehtml::font_metrics* metrics) {
    fonts_.emplace_back(pango_.get(),
                        PageFont::Style{families, size, weight, slant == litehtml::fontStyleItalic, decoration});
    if (metrics) *metrics = fonts_.back().metrics();
    // The size after adding is the new font's place, so the first handle is 1 and lookups subtract
    // 1. Fonts must not be erased from the list, as that would shift the handles behind them.
    return fonts_.size();
}

void PageHost::transform_text(std::string& text, litehtml::text_transform transform) {
    if (text.empty() || transform == litehtml::text_transform_none) return;
    // Capitalizing converts only the first letter, which may take several bytes: for "élan" the
    // length is 2. The converted text may differ in length from the original, which replace allows
    // for.
    const size_t length =
        transform == litehtml::text_transform_capitalize ? g_utf8_next_char(text.c_str()) - text.c_str() : text.size();
    const auto convert = transform == litehtml::text_transform_lowercase ? g_utf8_strdown : g_utf8_strup;
    text.replace(0, length, owned(convert(text.c_str(), static_cast<gssize>(length)), g_free).get());
}

void PageHost::set_base_url(const char* url) {
    // Resolved against the page's own address rather than an earlier base. An address that cannot
    // be used leaves the present base in force.
    if (const std::string base = resolve(url, url_.c_str()); !base.empty()) baseUrl_ = base;
}

void PageHost::import_css(std::string& text, const std::string& url, std::string& base) {
    // The engine leaves the quotes on `@import 'file'`.
    const bool isQuoted = url.size() > 2 && url.front() == '\'' && url.back() == '\'';
    // On entry base is the address of the importing sheet; on return it is that of the imported
    // one, so that references inside that sheet count from there.
    base = resolve((isQuoted ? url.substr(1, url.size() - 2) : url).c_str(), base.c_str());
    // A repeated import leaves the text as it was, which also ends a circle of sheets that import
    // each other. A sheet still on its way gives empty text here, and WebPage parses again once it
    // has come.
    if (imported_.insert(base).second) text = resources_.sheet(base);
}

void PageHost::get_image_size(const char* source, const char* base, litehtml::size& size) {
    // Asking for the size also starts the download if need be. Until the picture has come, the
    // size is that of an empty bitmap, and WebPage lays the page out again afterwards.
    const Bitmap& picture = resources_.picture(resolve(source, base));
    size.width = picture.width();
    size.height = picture.height();
}

void PageHost::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, viewport_.width, viewport_.height);
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // Device and view count as the same size, so media queries for either get the same answer.
    media.width = media.device_width = viewport_.width;
    media.height = media.device_height = viewport_.height;
    // Eight bits for each colour component, and 96 dots to the inch, the CSS definition of a
    // pixel.
    media.color = 8;
    media.resolution = 96;
}

void PageHost::draw_text(Handle, const char* text, Handle font, litehtml::web_color colour,
                         const litehtml::position& box) {
    setColour(cairo_, colour);
    // Undoes the counting from 1; an unknown handle makes at throw instead of reading past the
    // list.
    fonts_.at(font - 1).paint(cairo_, text, box);
}

void PageHost::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    paintBullet(cairo_, marker);
}

// Without an image the address is empty, and PageResources answers with its blank picture and no
// request.
void PageHost::draw_background(Handle, const litehtml::background_paint& background) {
    paintBackground(cairo_, background,
                    resources_.picture(resolve(background.image.c_str(), background.baseurl.c_str())));
}

void PageHost::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) {
    paintBorders(cairo_, borders, box);
}

void PageHost::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) {
    // Paired with the restore in del_clip. Nested clips narrow each other and come off in reverse
    // order; a missing del_clip would leave later drawing clipped.
    cairo_save(cairo_);
    clipToBox(cairo_, box, radii);
}

}  // namespace romp::web
