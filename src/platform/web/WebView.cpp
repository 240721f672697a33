/*
 * Fetches a page, holds it back until its style sheets are in, then shows it as a column of
 * textures that a finger drags or flings. An answered request fills `nextPage_`, and `update()`,
 * run by the frame signal, moves it into `page_` once `refresh()` answers true; until then the
 * earlier page stays on show. Touches and `update()` both move `scrolled_`, and `draw()` turns
 * that into screen rows and paints the strips it lacks. Whatever changes the page's looks must
 * clear `strips_`, or the old picture stays.
 */
#include "platform/web/WebView.h"

#include <utility>

#include "platform/Runtime.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Texture.h"
#include "platform/input/Input.h"
#include "platform/net/Network.h"
#include "platform/net/urls.h"
#include "platform/web/WebPage.h"

namespace romp {
namespace {

constexpr double kTimeoutMs = 10'000;
constexpr size_t kMaxPageBytes = 1 << 20;
constexpr int kStripRows = 256;
/// The share of its speed that a flung page keeps from one tick to the next.
constexpr double kGlide = 0.9;
constexpr double kRestingUnitsPerTick = 0.5;

}  // namespace

WebView::WebView(Runtime& runtime, double x, double y, double width, double height)
    : DisplayObject(runtime), size_{width, height}, frames_(runtime.enterFrame.connect([this] { update(); })) {
    setPosition({x, y});
    onTouch([this](const TouchEvent& event) {
        handleTouch(event);
        return true;
    });
    onTap([this](const TapEvent& event) {
        followLinkAt({event.x, event.y});
        return true;
    });
}

// Defined here because the header only declares `WebPage` and `Texture`, and a `unique_ptr` needs
// the complete type to delete what it owns.
WebView::~WebView() = default;

void WebView::request(std::string url) {
    if (isRemoved()) return;
    nextPage_.reset();
    download_ = runtime().network().request({url, kTimeoutMs, kMaxPageBytes}, [this](const HttpResponse& answer) {
        if (answer.ok()) {
            // The width is rounded up so that the page reaches the right edge: 401 units give 201
            // page pixels.
            const PixelSize viewport{static_cast<int>(std::ceil(size_.width / kUnitsPerPagePixel)),
                                     static_cast<int>(size_.height / kUnitsPerPagePixel)};
            nextPage_ = std::make_unique<WebPage>(runtime(), answer.url, answer.body, viewport);
        } else if (!page_) {
            call(onFailed);
        }
    });
}

std::string WebView::url() const {
    return page_ ? page_->url() : "";
}

void WebView::update() {
    if (nextPage_ && nextPage_->refresh()) {
        page_ = std::move(nextPage_);
        scrolled_ = unitsPerTick_ = 0;
        strips_.clear();
    } else if (page_ && page_->refresh()) {
        strips_.clear();
    }

    if (finger_) {
        unitsPerTick_ = std::exchange(draggedThisTick_, 0);
    } else {
        // The speed measured in the last tick under the finger lives on after it lifts. 10 units a
        // tick become 9, then 8.1, and so on, until the speed is 0.5 or less and drops to 0.
        unitsPerTick_ = std::abs(unitsPerTick_) > kRestingUnitsPerTick ? unitsPerTick_ * kGlide : 0;
        scrollBy(unitsPerTick_);
    }
}

void WebView::scrollBy(double amount) {
    // A page shorter than the view gives a negative range. Raising it to 0 keeps the bounds of the
    // clamp in order and the page at its top.
    const double range = page_ ? page_->height() * kUnitsPerPagePixel - size_.height : 0;
    scrolled_ = std::clamp(scrolled_ + amount, 0.0, std::max(range, 0.0));
}

void WebView::handleTouch(const TouchEvent& event) {
    if (event.isBegan() && !finger_) {
        finger_ = event.id;
        fingerY_ = event.y;
        draggedThisTick_ = unitsPerTick_ = 0;
        runtime().input().setFocus(*this, event.id);
    }
    // An empty `finger_` equals no id, so this turns away moves that began elsewhere as well as a
    // second finger.
    if (event.id != finger_) return;
    const double dragged = std::exchange(fingerY_, event.y) - event.y;
    draggedThisTick_ += dragged;
    scrollBy(dragged);
    if (event.isOver()) finger_.reset();
}

void WebView::followLinkAt(Point content) {
    if (!page_) return;
    // Local points count from the view's centre, the page from its top left. In a view of 400 by
    // 600 scrolled by 100, a tap in the middle is (200, 400) in units and (100, 200) in page
    // pixels.
    const Point fromCorner = contentToLocal(content) + Point{size_.width / 2, size_.height / 2 + scrolled_};
    const auto link = HttpsUrl::parse(page_->linkAt(fromCorner * (1 / kUnitsPerPagePixel)));
    const auto here = HttpsUrl::parse(page_->url());
    if (link && here && link->host == here->host && link->whole != here->whole) request(link->whole);
}

void WebView::draw(Renderer& renderer, const DrawState& state) const {
    if (!page_) return;
    const double pixelsPerUnit = renderer.pixelsPerUnit();
    if (std::exchange(stripPixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit) strips_.clear();

    // Scrolling by whole rows of the screen keeps the letters sharp.
    const int firstRow = static_cast<int>(std::min(scrolled_ * pixelsPerUnit, 1e9));
    // Scrolled by 300 units at 1.5 pixels each, a view 400 units high shows rows 450 to 1049,
    // which lie in strips 1 to 4.
    const int endRow = firstRow + static_cast<int>(std::round(size_.height * pixelsPerUnit));
    const int firstStrip = firstRow / kStripRows;
    const int lastStrip = (endRow - 1) / kStripRows;
    std::erase_if(strips_, [&](const auto& strip) { return strip.first < firstStrip || strip.first > lastStrip; });

    const Bounds box = *localBounds();
    const PixelSize stripSize{std::max(1, static_cast<int>(std::round(size_.width * pixelsPerUnit))), kStripRows};
    const auto yOf = [&](int row) { return box.yMin + box.height() * (row - firstRow) / (endRow - firstRow); };
    for (int number = firstStrip; number <= lastStrip; ++number) {
        const int stripTop = number * kStripRows;
        auto& strip = strips_[number];
        if (!strip)
            strip = std::make_unique<Texture>(page_->paint(stripTop, stripSize, pixelsPerUnit * kUnitsPerPagePixel));
        const int top = std::max(stripTop, firstRow);
        const int bottom = std::min(stripTop + kStripRows, endRow);
        // The first and last strips may show only in part, so the source is cut to match: with row
        // 450 on top, strip 1 is drawn from (450 - 256) / 256 of its height.
        renderer.drawImage(*strip, {box.xMin, yOf(top), box.xMax, yOf(bottom)}, state,
                           {0, 1.0 * (top - stripTop) / kStripRows, 1, 1.0 * (bottom - stripTop) / kStripRows});
    }
}

// The subscriptions go first, since their callbacks use the pages released after them.
void WebView::onRemoved() {
    frames_.cancel();
    download_.cancel();
    page_.reset();
    nextPage_.reset();
    strips_.clear();
    onFailed = nullptr;
}

}  // namespace romp
