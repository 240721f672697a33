#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/render/Bitmap.h"
#include "platform/display/render/Shaders.h"
#include "platform/display/render/StreamingBuffer.h"

namespace romp {

/// What a vertex multiplies its picture by, premultiplied. With no alpha it adds light without covering anything.
struct Tint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Tint&) const = default;
};

/// Twenty bytes. Texture points in 16 bits would make it sixteen, but drew sprites no faster (0.99 to 1.00 of the
/// time): what a frame costs is in its pixels.
struct Vertex {
    float x = 0, y = 0;  ///< In pixels of the surface, from its top left corner.
    float u = 0, v = 0;
    Tint tint;
};

/// Four corners in order round the edge. A triangle gives its last corner twice.
using Quad = std::array<Vertex, 4>;

/// What consecutive quads must share to be drawn in one call.
struct Material {
    enum class Blend : std::uint8_t { Over, Multiply, Screen };

    unsigned texture = 0;  ///< 0 for a plain colour.
    Blend blend = Blend::Over;
    bool repeats = false;

    bool operator==(const Material&) const = default;
};

/// Where quads are drawn, and what of them gets through.
struct Canvas {
    unsigned framebuffer = 0;  ///< 0 for the window.
    PixelSize size;
    PixelBox scissor;
    int masks = 0;
    std::array<unsigned, kMaxMasks> maskTextures{};
    std::array<std::array<float, 6>, kMaxMasks> maskRows{};  ///< Two rows of three, from a pixel to a texture point.
};

/// Gathers a frame's quads into as few draw calls as their order allows, and hands the frame to OpenGL in one go when
/// it is submitted: all of its vertices in one upload, then its clears and draws, one surface after another, each
/// surface's in the order they were asked for. Until then nothing reaches the driver, so a framebuffer or texture that
/// a frame names must live until it is submitted. It allocates only when it is made and when a frame is larger than
/// any before it.
class Batcher {
public:
    /// As many quads as 16-bit indices can reach in one draw call.
    static constexpr std::size_t kCapacity = 16383;

    Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;
    ~Batcher();

    const Canvas& canvas() const { return canvas_; }
    void setCanvas(const Canvas& canvas);
    /// Fills the whole of the canvas's surface, whatever its scissor.
    void clear(Tint colour);

    void add(const Material& material, const Quad& quad) {
        if (material != material_ || quads_.size() - batchStart_ == kCapacity) {
            flush();
            material_ = material;
        }
        for (const Vertex& corner : quad)
            tinted_ |= corner.tint != Tint{};
        quads_.push_back(quad);
    }

    /// How many quads the frame holds so far.
    std::size_t quadCount() const { return quads_.size(); }
    /// The smallest box of whole pixels that holds every corner of the frame's quads from the given one on, in the
    /// pixels of whichever surfaces they are drawn on; empty when there are none.
    PixelBox reachSince(std::size_t firstQuad) const;

    /// Ends the batch at hand, so that what comes next is drawn in a call of its own.
    void flush();
    /// Draws quads that are ready as they are, at most `kCapacity`, in a call of their own.
    void drawAtOnce(const Material& material, std::span<const Quad> quads);
    /// Uploads the frame's vertices and issues its clears and draws. It never waits for the frame before.
    void submit();

    /// The number of draw calls since this was last asked.
    int takeDrawCalls();

private:
    /// A clear or a draw call of the frame, in the order asked for.
    struct Step {
        enum class Kind : std::uint8_t { Clear, Draw };

        Kind kind = Kind::Draw;
        std::uint32_t canvas = 0;  ///< In `canvases_`.
        Material material;         ///< For a draw.
        bool tinted = false;
        Tint colour;                         ///< For a clear.
        std::uint32_t first = 0, count = 0;  ///< Quads, for a draw.
    };

    /// A surface that the frame draws into, and the last of its steps.
    struct Surface {
        unsigned framebuffer = 0;
        std::size_t lastStep = 0;
        std::size_t quads = 0;
    };

    std::uint32_t recordedCanvas();
    /// Orders the frame's surfaces by when they were finished, so that a picture is drawn before the surface that
    /// shows it.
    void sortSurfaces();
    /// Flushes once `untilHandedOver` quads, if any, have been issued, and counts them off.
    void draw(const Step& step, std::uint32_t& untilHandedOver);
    /// Quads of the step whose vertices are bound, from one to another.
    void drawQuads(std::uint32_t from, std::uint32_t to);
    void applyCanvas(const Canvas& canvas, const Shaders::Program& program);
    void applyMaterial(const Material& material);

    Shaders shaders_;
    StreamingBuffer vertices_;
    unsigned indices_ = 0;
    unsigned repeatingSampler_ = 0;
    std::vector<Quad> quads_;
    std::vector<Step> steps_;
    std::vector<Canvas> canvases_;
    std::vector<Surface> surfaces_;
    std::size_t batchStart_ = 0;
    bool canvasRecorded_ = false;
    Canvas canvas_;
    Material material_;
    bool tinted_ = false;
    int drawCalls_ = 0;
};

}  // namespace romp
