#include "platform/display/ImageSheet.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/TextureCache.h"

namespace romp {
namespace {

/// Sampling stops at the centres of a frame's outermost pixels. Any farther, and smoothing would mix in what lies
/// beside the frame: a neighbour's colours, or a gap that shows as a seam between tiles.
constexpr double kInsetPixels = 0.5;

}  // namespace

ImageSheet::ImageSheet(Runtime& runtime, const std::string& path, std::vector<SheetFrame> frames, int contentWidth,
                       int contentHeight)
    : path_(path), texture_(runtime.display().textures().load(path).texture), frames_(std::move(frames)) {
    const double sheetWidth = std::max(contentWidth, 1);
    const double sheetHeight = std::max(contentHeight, 1);
    placements_.reserve(frames_.size());
    for (const SheetFrame& frame : frames_) {
        const bool isTrimmed = frame.sourceWidth > 0;
        const Size untrimmed{1.0 * (isTrimmed ? frame.sourceWidth : frame.width),
                             1.0 * (isTrimmed ? frame.sourceHeight : frame.height)};
        const double left = frame.sourceX - untrimmed.width / 2;
        const double top = frame.sourceY - untrimmed.height / 2;
        placements_.push_back({
            .untrimmed = untrimmed,
            .box = {left, top, left + frame.width, top + frame.height},
            .part = {(frame.x + kInsetPixels) / sheetWidth, (frame.y + kInsetPixels) / sheetHeight,
                     (frame.x - kInsetPixels + frame.width) / sheetWidth,
                     (frame.y - kInsetPixels + frame.height) / sheetHeight},
        });
    }
}

void ImageSheet::draw(int position, Renderer& renderer, const DrawState& state) const {
    const Placement& placement = placements_[position - 1];
    if (texture_) renderer.drawImage(*texture_, placement.box, state, placement.part);
}

}  // namespace romp
