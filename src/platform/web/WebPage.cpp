/*
 * Lays out a page's HTML and paints strips of it into bitmaps. The owner calls refresh again and
 * again: it parses until no style sheet is awaited, keeps that document, and later lays it out
 * anew only when pictures have come. The other methods use the document without a check, so they
 * may be called only after refresh has first answered true.
 */
#include "platform/web/WebPage.h"

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/web/PageHost.h"

namespace romp {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
/// Letters may reach out of their boxes, so a strip also paints what lies this near.
constexpr int kPaintMargin = 32;

}  // namespace

// The order of the members matters: the host refers to the resources and the document to the host,
// and destruction runs in reverse, so the document goes first.
struct WebPage::Engine {
    PageResources resources;
    web::PageHost host;
    litehtml::document::ptr document;

    Engine(Runtime& runtime, const std::string& url, PixelSize viewport)
        : resources(runtime.network()), host(resources, url, viewport, runtime.device().locale.identifier) {}
};

WebPage::WebPage(Runtime& runtime, std::string url, std::string html, PixelSize viewport)
    : url_(std::move(url)),
      html_(std::move(html)),
      viewport_(viewport),
      engine_(std::make_unique<Engine>(runtime, url_, viewport)) {}

WebPage::~WebPage() = default;

bool WebPage::refresh() {
    auto& [resources, host, document] = *engine_;
    if (resources.awaitsSheets()) return false;
    // Taken before the first layout as well, since that layout already uses these pictures; a flag
    // left set would cause a second one for nothing.
    const bool picturesCame = resources.takeNewPictures();
    if (document && !picturesCame) return false;

    if (!document) {
        // Parsing is what finds the sheets, which may import more: it is repeated until none is missing.
        auto parsed = host.parse(html_);
        // This parse has asked for new sheets and lacks their rules, so its document is dropped.
        // The next refresh after they have come starts over.
        if (resources.awaitsSheets()) return false;
        document = std::move(parsed);
    }
    document->render(viewport_.width);
    return true;
}

int WebPage::height() const {
    return engine_->document->height();
}

Bitmap WebPage::paint(int firstRow, PixelSize size, double scale) const {
    Bitmap pixels(size.width, size.height, kWhite);
    // The surface draws straight into the bitmap's memory and does not own it, hence the flush
    // before the bitmap is returned.
    const auto surface = owned(cairo_image_surface_create_for_data(pixels.bytes(), CAIRO_FORMAT_ARGB32, size.width,
                                                                   size.height, pixels.bytesPerRow()),
                               cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    // The shift comes before the scale because firstRow counts bitmap rows: row 600 at scale 2 is
    // page row 300.
    cairo_translate(cairo.get(), 0, -firstRow);
    cairo_scale(cairo.get(), scale, scale);
    // The area is in page pixels: for row 600, height 400 and scale 2 it starts at 300 - 32 = 268
    // and is 200 + 64 = 264 high.
    engine_->host.paint(*engine_->document, cairo.get(),
                        {0, static_cast<int>(firstRow / scale) - kPaintMargin, viewport_.width,
                         static_cast<int>(size.height / scale) + 2 * kPaintMargin});
    cairo_surface_flush(surface.get());
    return pixels;
}

std::string WebPage::linkAt(Point point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const auto root = engine_->document->root();
    // The point may hit an element inside a link, such as bold text, so the search climbs to the
    // nearest enclosing one. If that has no address, the answer is empty.
    for (auto element = root->get_element_by_point(x, y, x, y); element; element = element->parent()) {
        if (element->get_tagName() == std::string_view("a")) return engine_->host.resolve(element->get_attr("href"));
    }
    return {};
}

}  // namespace romp
