#pragma once

#include <optional>

#include "platform/display/render/OffscreenContext.h"
#include "platform/display/render/Renderer.h"

namespace romp {

class TextureCache;

/// All that the display needs of the graphics driver. It is made when the first frame is drawn.
class Graphics {
public:
    enum class Context { Current, Own };

    Graphics(Context context, TextureCache& textures);

    void drawToWindow(const Frame& frame);
    /// Returns when the frame is finished.
    void drawOffscreen(const Frame& frame, const Callback& onIssued);
    /// Returns once the driver has the frame.
    void issueOffscreen(const Frame& frame);
    /// Waits for all that has been drawn.
    void finish();
    /// The frame last drawn offscreen.
    Bitmap readBack() const;

    int drawCalls() const { return renderer_.drawCalls(); }

private:
    void draw(const Frame& frame, const GpuTexture* target);

    TextureCache& textures_;
    std::unique_ptr<OffscreenContext> ownContext_;
    Renderer renderer_;
    std::optional<GpuTexture> offscreen_;
};

}  // namespace romp
