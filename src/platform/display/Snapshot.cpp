#include "platform/display/Snapshot.h"

#include "platform/display/render/Renderer.h"

namespace romp {
namespace {

/// Even, so that the pixels of a snapshot in the middle of the screen fall exactly on the screen's.
int evenPixels(double length) {
    return 2 * static_cast<int>(std::clamp(std::ceil(length / 2 - 1e-6), 1.0, kMaxPictureSide / 2.0));
}

}  // namespace

Snapshot::Snapshot(Runtime& runtime, double width, double height)
    : Group(runtime), size_{width, height}, group_(addGroup()) {
    anchorChildren = true;
}

Snapshot::~Snapshot() = default;

void Snapshot::draw(Renderer& renderer, const DrawState& state) const {
    if (!renderer.canShow(Bounds::centred(size_), state)) return;

    const double scale = renderer.pixelsPerUnit();
    const PixelSize pixels{evenPixels(size_.width * scale), evenPixels(size_.height * scale)};
    if (!picture_ || picture_->size() != pixels) {
        picture_ = std::make_unique<GpuTexture>(pixels, renderer.retiredTextures());
        isStale_ = true;
    }
    if (isStale_) painted_ = renderer.drawInto(*picture_, *group_);
    isStale_ = false;
    // The water of the sea covers less than half of its snapshot, and the software rasteriser blends each pixel drawn.
    renderer.drawImage(*picture_, Bounds::centred({pixels.width / scale, pixels.height / scale}), state, painted_);
}

void Snapshot::onRemoved() {
    picture_.reset();
    painted_ = {};
}

}  // namespace romp
