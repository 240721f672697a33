#pragma once

#include <memory>
#include <string>

#include "platform/display/Geometry.h"
#include "platform/display/render/Bitmap.h"

namespace romp {

class Runtime;

/// One HTML page, laid out for a viewport, with the style sheets and pictures that it fetches over https. It runs no
/// scripts. All measures are in the page's own pixels.
class WebPage {
public:
    /// `url` is where the text came from.
    WebPage(Runtime& runtime, std::string url, std::string html, PixelSize viewport);
    ~WebPage();

    /// Takes in what has arrived, and answers whether the page now looks different. The rest may be called only once
    /// it has answered true, when the style sheets are in.
    bool refresh();

    const std::string& url() const { return url_; }
    int height() const;
    /// Paints the rows from `firstRow` on of the whole page enlarged by `scale`.
    Bitmap paint(int firstRow, PixelSize size, double scale) const;
    /// Where the link at that point leads; empty unless there is one, to an https address.
    std::string linkAt(Point point) const;

private:
    struct Engine;

    std::string url_;
    std::string html_;
    PixelSize viewport_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace romp
