#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObject.h"

namespace romp {

class Texture;
class WebPage;

/// Shows a web page, fetched over verified https, and scrolls it by touch. It runs no scripts. A tapped link is
/// followed inside the view if it stays on the page's host; no link ever leaves the game. It draws nothing until the
/// first page is ready.
class WebView : public DisplayObject {
public:
    /// How many content units one of the page's pixels measures.
    static constexpr double kUnitsPerPagePixel = 2;

    WebView(Runtime& runtime, double x, double y, double width, double height);
    ~WebView() override;

    /// Called when a page cannot be had and there is no earlier one to go on showing.
    Callback onFailed;

    void request(std::string url);
    /// Of the page that is shown; empty while there is none.
    std::string url() const;
    /// How far the page is scrolled down, in content units.
    double scrolled() const { return scrolled_; }

    std::optional<Bounds> localBounds() const override { return Bounds::centred(size_); }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    void update();
    void handleTouch(const TouchEvent& event);
    void followLinkAt(Point content);
    void scrollBy(double amount);

    Size size_;
    std::unique_ptr<WebPage> page_;
    /// Takes the place of `page_` once its style sheets are in.
    std::unique_ptr<WebPage> nextPage_;
    /// The page is painted in strips as they come into view, counted from 0 at its top.
    mutable std::map<int, std::unique_ptr<Texture>> strips_;
    mutable double stripPixelsPerUnit_ = 0;

    double scrolled_ = 0;
    std::optional<int> finger_;
    double fingerY_ = 0;
    double draggedThisTick_ = 0;
    double unitsPerTick_ = 0;
    Subscription frames_;
    Subscription download_;
};

}  // namespace romp
