#pragma once

#include <span>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/render/Batcher.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/ShapePainter.h"

namespace romp {

class Texture;

/// What an object inherits from the tree above it, and how it is to be coloured.
struct DrawState {
    /// From local coordinates to pixels.
    Transform transform;
    double alpha = 1;
    Color fill;
    BlendMode blendMode = BlendMode::Normal;
};

/// A frame to be drawn.
struct Frame {
    const DisplayObject& root;
    Color background;
    PixelSize size;
    /// From content units to pixels.
    Transform view;
    /// In content units. The rest of the surface stays black.
    Bounds visibleArea;
};

/// Draws the display tree with OpenGL ES. The context that it was made in must be current for every call.
class Renderer {
public:
    /// A whole texture, in texture coordinates.
    static constexpr Bounds kWhole{0, 0, 1, 1};

    Renderer();
    ~Renderer();

    /// Draws into a texture of the frame's size, or into the window when there is none.
    void drawFrame(const Frame& frame, const GpuTexture* target);
    /// Waits until all that was drawn is in its pixels.
    void finish();
    /// Draws a dot. Mesa's software rasteriser rounds its very first frame differently from all later ones, and equal
    /// scenes are to give equal pictures.
    void warmUp(const GpuTexture& target);
    /// Of the last frame.
    int drawCalls() const { return drawCalls_; }
    const Ref<RetiredTextures>& retiredTextures() const { return retired_; }

    // For display objects, while a frame is being drawn.

    /// Pixels for each content unit.
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    /// Whether any of a local rectangle could show.
    bool canShow(const Bounds& box, const DrawState& state) const {
        return state.transform.apply(box).overlaps(visiblePixels_);
    }

    /// Draws a child with its own transform, alpha, colour and mask.
    void drawObject(const DisplayObject& object, const DrawState& parent);
    /// Draws a group's children, showing only what lies in a local rectangle.
    void drawClipped(const Group& group, const Bounds& box, const DrawState& state);
    /// Replaces all that a texture shows by an object, whose parent's origin lies at the texture's centre. Answers the
    /// texture's pixels that the object may have painted; all others are left clear.
    PixelBox drawInto(const GpuTexture& target, const DisplayObject& object);

    /// Stretches a part of a picture over a local rectangle.
    void drawImage(Texture& texture, const Bounds& box, const DrawState& state, const Bounds& part = kWhole);
    void drawImage(const GpuTexture& texture, const Bounds& box, const DrawState& state, const Bounds& part = kWhole);
    /// The same for a picture that is clear outside its `painted` pixels: only the pixels that those reach are drawn.
    void drawImage(const GpuTexture& texture, const Bounds& box, const DrawState& state, const PixelBox& painted);
    /// The same with a wave, `amplitude` local units high, running through the picture.
    void drawWobbling(Texture& texture, const Bounds& box, const DrawState& state, double amplitude, double timeMs);
    /// Shows a picture above everything else in the frame.
    void drawOverlay(Texture& texture, const Bounds& box, const DrawState& state);
    /// Draws quads that are already in pixels, in one call.
    void drawQuads(Texture& texture, std::span<const Quad> quads);

    ShapePainter& shapes() { return shapes_; }
    /// A colour, or a picture that it multiplies, under the state's alpha and blend mode.
    static Paint paint(const DrawState& state, const Color& colour, const GpuTexture* texture = nullptr);

private:
    struct Overlay {
        Texture* texture;
        Bounds box;
        DrawState state;
    };

    void setCanvas(const Canvas& canvas);
    /// Hands the frame to the driver.
    void submit();
    /// A framebuffer that draws into the texture, which lives until the frame is submitted.
    unsigned framebufferFor(const GpuTexture& target);
    void releaseFramebuffers();
    void drawMasked(const DisplayObject& object, const DrawState& state);
    /// Narrows the canvas to a local rectangle and to the mask stretched over it, if any. Answers false, and changes
    /// nothing, when nothing would get through.
    bool narrow(const Bounds& box, const Transform& toPixels, const GpuTexture* mask);

    Ref<RetiredTextures> retired_ = std::make_shared<RetiredTextures>();
    Batcher batcher_;
    ShapePainter shapes_{batcher_};
    /// The mask of a rectangle that is not upright.
    GpuTexture white_;
    std::vector<Overlay> overlays_;
    std::vector<unsigned> framebuffers_;
    Bounds visiblePixels_;
    double pixelsPerUnit_ = 1;
    int snapshotDepth_ = 0;
    int drawCalls_ = 0;
};

}  // namespace romp
