#include "platform/display/Display.h"

#include <malloc.h>

#include "platform/Runtime.h"
#include "platform/display/Group.h"
#include "platform/display/render/Graphics.h"
#include "platform/display/render/TextureCache.h"
#include "platform/display/render/pictureFiles.h"
#include "platform/particles/EmitterRecipes.h"

namespace romp {
namespace {

constexpr Point kContentCentre{kContentWidth / 2, kContentHeight / 2};

// Full-size art needs a screen that reaches both of these.
constexpr int kFullArtLongSidePixels = 1027;
constexpr double kFullArtScale = 0.62;

double fittingScale(Size area, PixelSize surface) {
    return std::min(surface.width / area.width, surface.height / area.height);
}

/// Left alone, the allocator learns to serve picture-sized blocks from its heaps, which then fragment and grow with
/// every scene. With a fixed threshold each such block goes back to the system when it is freed.
///
/// Fixing it also fixes the amount of free memory that a heap keeps at its top, at 128 kB, far less than the software
/// rasteriser's working memory for one frame, which it frees after every frame and takes again for the next. The heap
/// then shrinks and grows by about a megabyte every frame, and each page taken again costs the drawing thread a fault
/// and a page of zeros. Twice the threshold is what the allocator would itself have chosen.
void keepPicturesOffTheHeap() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargestOnTheHeap = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargestOnTheHeap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestOnTheHeap);
#endif
}

}  // namespace

Display::Display(Runtime& runtime, int pixelWidth, int pixelHeight)
    : runtime_(runtime),
      size_{pixelWidth, pixelHeight},
      textures_(std::make_unique<TextureCache>(runtime.files(), imageSuffix())),
      emitterRecipes_(std::make_unique<EmitterRecipes>(runtime.files())) {
    keepPicturesOffTheHeap();
}

Display::~Display() = default;

Group& Display::stage() const {
    if (!stage_) stage_ = std::make_shared<Group>(runtime_);
    return *stage_;
}

Bounds Display::visibleArea() const {
    const double scale = contentScale();
    // Rounding must not move the edges of the side that fits exactly.
    const auto margin = [scale](int pixels, double units) {
        return pixels / units == scale ? 0 : (pixels / scale - units) / 2;
    };
    const double x = margin(size_.width, kContentWidth);
    const double y = margin(size_.height, kContentHeight);
    return {0 - x, 0 - y, kContentWidth + x, kContentHeight + y};
}

double Display::contentScale() const {
    return fittingScale({kContentWidth, kContentHeight}, size_);
}

std::string_view Display::imageSuffix() const {
    const bool isSharp =
        std::max(size_.width, size_.height) >= kFullArtLongSidePixels && contentScale() >= kFullArtScale;
    return isSharp ? "" : "-x05";
}

Transform Display::viewIn(PixelSize surface) const {
    const Bounds area = visibleArea();
    const double scale = surface == size_ ? contentScale() : fittingScale({area.width(), area.height()}, surface);
    return Transform::of(Point{surface.width / 2.0, surface.height / 2.0} - kContentCentre * scale, 0, scale, scale);
}

Point Display::contentPoint(Point pixel, PixelSize window) const {
    return viewIn(window).inverse().apply(pixel);
}

void Display::drawToWindow(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    if (!graphics_) graphics_ = std::make_unique<Graphics>(Graphics::Context::Current, *textures_);
    const PixelSize window{pixelWidth, pixelHeight};
    graphics_->drawToWindow({stage(), background, window, viewIn(window), visibleArea()});
}

void Display::drawOffscreen(const Callback& onIssued) {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(Graphics::Context::Own, *textures_);
    graphics_->drawOffscreen({stage(), background, size_, viewIn(size_), visibleArea()}, onIssued);
}

void Display::issueOffscreen() {
    if (!graphics_) graphics_ = std::make_unique<Graphics>(Graphics::Context::Own, *textures_);
    graphics_->issueOffscreen({stage(), background, size_, viewIn(size_), visibleArea()});
}

void Display::finishDrawing() {
    if (graphics_) graphics_->finish();
}

Bitmap Display::capture() {
    drawOffscreen();
    return graphics_->readBack();
}

bool Display::savePicture(const std::string& file) {
    return writePng(capture(), file);
}

int Display::textureCount() const {
    return textures_->count();
}

int Display::drawCalls() const {
    return graphics_ ? graphics_->drawCalls() : 0;
}

}  // namespace romp
