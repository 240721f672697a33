/*
 * Lays out text, turns the layout into a texture and draws that centred on the local origin.
 * Measuring needs only the layout, while drawing needs both; each is made on demand and kept. A
 * new text or font size drops both, whereas a change of screen scale or a larger zoom replaces
 * only the texture.
 */
#include "platform/display/Text.h"

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Texture.h"
#include "platform/text/TextLayout.h"

namespace romp {
namespace {

/// A text may be enlarged by this fraction before it is drawn afresh with more pixels.
constexpr double kToleratedZoom = 0.25;
// Beyond this the texture is stretched, which limits its size.
constexpr double kMaxZoom = 4;

}  // namespace

/// The letters as a texture.
struct Text::Rendering {
    Rendering(const TextLayout& layout, double screenScale, double zoom)
        : Rendering(layout.rasterise(screenScale * zoom), {layout.width(), layout.height()}) {
        this->screenScale = screenScale;
        this->zoom = zoom;
    }

    Rendering(TextLayout::Picture picture, Size size) : texture(std::move(picture.pixels)) {
        // The rasterised picture has its own offset and size within the layout. Subtracting half
        // the layout's size centres the layout, not the picture, on the origin.
        const Point corner{picture.left - size.width / 2, picture.top - size.height / 2};
        box = {corner.x, corner.y, corner.x + texture.width() / picture.pixelsPerUnit,
               corner.y + texture.height() / picture.pixelsPerUnit};
    }

    Texture texture;
    Bounds box;
    double screenScale = 0;
    double zoom = 0;
};

Text::Text(Runtime& runtime, TextParams params)
    : DisplayObject(runtime),
      text_(std::move(params.text)),
      style_{.family = std::move(params.font.family),
             .bold = params.font.bold,
             .size = params.fontSize,
             .wrapWidth = params.width,
             .align = params.align,
             .locale = runtime.device().locale.identifier} {
    setPosition({params.x, params.y});
}

Text::~Text() = default;

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    forgetLayout();
}

void Text::setFontSize(double fontSize) {
    if (fontSize == style_.size) return;
    style_.size = fontSize;
    forgetLayout();
}

const TextLayout& Text::layout() const {
    if (!layout_) layout_ = std::make_unique<TextLayout>(text_, style_);
    return *layout_;
}

// The two go together, because the texture shows the layout's letters.
void Text::forgetLayout() {
    layout_.reset();
    rendering_.reset();
}

std::optional<Bounds> Text::localBounds() const {
    return Bounds::centred({layout().width(), layout().height()});
}

void Text::draw(Renderer& renderer, const DrawState& state) const {
    if (!renderer.canShow(rendering_ ? rendering_->box : *localBounds(), state)) return;

    const double screenScale = renderer.pixelsPerUnit();
    // The text's own enlargement, without the screen's pixels per unit.
    const double shownZoom = state.transform.meanScale() / screenScale;
    // Whole steps keep a growing text from being rasterised in every frame: 1.2 still uses zoom 1,
    // while 1.3 goes to 2.
    const double zoom = std::clamp(std::ceil(shownZoom - kToleratedZoom), 1.0, kMaxZoom);
    // A texture with a higher zoom than needed is kept, so shrinking costs nothing.
    if (!rendering_ || rendering_->screenScale != screenScale || rendering_->zoom < zoom) {
        rendering_ = std::make_unique<Rendering>(layout(), screenScale, zoom);
    }

    // Letters are sharpest when their pixels fall on the screen's.
    DrawState placed = state;
    // Worth doing only when one texture pixel covers one screen pixel. A corner at (10.3, 20.6)
    // moves by (-0.3, 0.4), and only in this copy of the state.
    if (state.transform.isUpright() && std::abs(shownZoom - rendering_->zoom) < 1e-6) {
        const Point corner = state.transform.apply(Point{rendering_->box.xMin, rendering_->box.yMin});
        placed.transform.tx += std::round(corner.x) - corner.x;
        placed.transform.ty += std::round(corner.y) - corner.y;
    }
    renderer.drawImage(rendering_->texture, rendering_->box, placed);
}

void Text::onRemoved() {
    // The layout stays, so a text that was measured before can still give its bounds without a new
    // one.
    rendering_.reset();
}

}  // namespace romp
