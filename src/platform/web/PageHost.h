#pragma once

#include <set>

#include "platform/web/PageFont.h"
#include "platform/web/PageResources.h"

namespace romp::web {

/// Gives the layout engine its fonts, files and paint. It must outlive the documents that are made with it.
class PageHost final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;

    PageHost(PageResources& resources, std::string url, PixelSize viewport, const std::string& locale);

    /// A document with the style sheets that have come so far.
    litehtml::document::ptr parse(const std::string& html);
    void paint(litehtml::document& document, cairo_t* cairo, const litehtml::position& area);
    /// The whole address of what the page or a style sheet at `base` refers to; empty unless it is https.
    std::string resolve(const char* reference, const char* base = nullptr) const;

    Handle create_font(const char* families, int size, int weight, litehtml::font_style slant, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override { return fonts_.at(font - 1).widthOf(text); }
    int pt_to_px(int points) const override { return static_cast<int>(points * 4LL / 3); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return kSystemFamily; }
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        splitIntoWords(text, onWord, onSpace);
    }
    void transform_text(std::string& text, litehtml::text_transform transform) override;

    void set_base_url(const char* url) override;
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void load_image(const char* source, const char* base, bool) override { resources_.picture(resolve(source, base)); }
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = language_; }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color colour,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box, bool) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool, bool) override;
    void del_clip() override { cairo_restore(cairo_); }

    // What a view without title bar, pointer or custom elements has no use for.
    void delete_font(Handle) override {}
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

private:
    PageResources& resources_;
    const std::string url_;
    std::string baseUrl_;
    PixelSize viewport_;
    std::string language_;
    litehtml::context defaults_;
    GObjectPtr<PangoContext> pango_;
    /// A font's handle is its place, counted from 1.
    std::vector<PageFont> fonts_;
    /// The sheets of the document being parsed, so that one which imports itself comes only once.
    std::set<std::string> imported_;
    cairo_t* cairo_ = nullptr;  ///< Only while painting.
};

}  // namespace romp::web
