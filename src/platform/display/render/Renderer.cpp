/*
 * Walks the tree of display objects and turns it into quads, clears and canvases for the batcher.
 * Each object's state is derived from its parent's, and masks and clips narrow the canvas while
 * their content is drawn, then put the old one back. Snapshots are drawn the same way into
 * textures of their own, in the middle of the frame. Nothing is painted until the batch is
 * submitted, so framebuffers made on the way are kept until then, and textures that lost their
 * owner are deleted at the start of the next frame.
 */
#include "platform/display/render/Renderer.h"

#include "platform/display/Group.h"
#include "platform/display/Mask.h"
#include "platform/display/render/Texture.h"
#include "platform/display/render/gl.h"

namespace romp {
namespace {

constexpr Tint kBlack{0, 0, 0, 255};
constexpr Tint kClear{0, 0, 0, 0};

/// Snapshots drawn in one frame, for the room kept for their framebuffers.
constexpr std::size_t kExpectedFramebuffers = 32;

constexpr int kWobbleStrips = 16;
constexpr double kWobblePeriodMs = 1100;

double clampToUnit(double value) {
    // Written so that NaN gives 0.
    return value > 0 ? std::min(value, 1.0) : 0;
}

std::uint8_t toByte(double fraction) {
    // Adding a half rounds to the nearest byte: 0.5 gives 128. The fraction must lie between 0 and
    // 1.
    return static_cast<std::uint8_t>(fraction * 255 + 0.5);
}

Vertex vertexAt(Point pixel, double u, double v, Tint tint) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), static_cast<float>(u), static_cast<float>(v),
            tint};
}

/// The pixels of `limit` whose centres lie in `area`.
PixelBox pixelsIn(const Bounds& area, const PixelBox& limit) {
    // Rounding an edge picks pixels by their centres: a left edge at 2.4 starts with pixel 2,
    // whose centre is at 2.5, and one at 2.6 starts with pixel 3. The limits are applied before
    // the conversion, so that huge coordinates cannot overflow the integer.
    const auto edge = [](double at, int low, int high) {
        return at > low ? static_cast<int>(std::lround(std::min<double>(at, high))) : low;
    };
    return {edge(area.xMin, limit.left, limit.right), edge(area.yMin, limit.top, limit.bottom),
            edge(area.xMax, limit.left, limit.right), edge(area.yMax, limit.top, limit.bottom)};
}

/// Widens a box of pixels to the software rasteriser's tiles, within the canvas's scissor. A tile that a scissor cuts
/// may be painted another way than a whole one, and round a half-transparent pixel one step differently. The tiles
/// are counted from the top row of memory, which is our first row on every surface, the window's too.
PixelBox inWholeTiles(const PixelBox& box, const PixelBox& scissor) {
    // Widening would give an empty box an area: 10 to 10 would become 0 to 64.
    if (box.empty()) return box;
    constexpr int kTile = 64;
    // A box from 70 to 130 becomes 64 to 192.
    const auto down = [](int at) { return at / kTile * kTile; };
    const auto up = [](int at) { return (at + kTile - 1) / kTile * kTile; };
    return {std::max(down(box.left), scissor.left), std::max(down(box.top), scissor.top),
            std::min(up(box.right), scissor.right), std::min(up(box.bottom), scissor.bottom)};
}

const Bitmap& whitePixel() {
    static const Bitmap pixel(1, 1, {255, 255, 255, 255});
    return pixel;
}

Canvas wholeSurface(unsigned framebuffer, PixelSize size) {
    return {.framebuffer = framebuffer, .size = size, .scissor = {0, 0, size.width, size.height}};
}

}  // namespace

Renderer::Renderer() : white_({1, 1}, retired_, &whitePixel()) {
    framebuffers_.reserve(kExpectedFramebuffers);
}

Renderer::~Renderer() {
    releaseFramebuffers();
}

void Renderer::drawFrame(const Frame& frame, const GpuTexture* target) {
    // The frame before has been submitted by now and the batcher is empty, so no recorded step
    // still names these textures.
    glDeleteTextures(static_cast<GLsizei>(retired_->size()), retired_->data());
    retired_->clear();

    Canvas canvas = wholeSurface(target ? framebufferFor(*target) : 0, frame.size);
    // The whole surface is cleared to black first; after that the scissor keeps drawing within the
    // visible area, so the margins stay black.
    setCanvas(canvas);
    batcher_.clear(kBlack);
    canvas.scissor = pixelsIn(frame.view.apply(frame.visibleArea), canvas.scissor);
    setCanvas(canvas);
    // Snapshots taken during this frame are drawn at this scale.
    pixelsPerUnit_ = frame.view.a;

    const DrawState state{.transform = frame.view};
    // Black is what the clear has left already.
    if (frame.background != Color::grey(0)) {
        shapes_.fillBox(frame.visibleArea, frame.view, paint(state, frame.background));
    }
    drawObject(frame.root, state);
    // Drawn after the whole tree, and so on top of it. By now the canvas is the frame's own again,
    // so a mask or clip around the object that queued an overlay does not cut it.
    for (const Overlay& overlay : overlays_)
        drawImage(*overlay.texture, overlay.box, overlay.state);
    overlays_.clear();
    submit();
    drawCalls_ = batcher_.takeDrawCalls();
}

void Renderer::warmUp(const GpuTexture& target) {
    setCanvas(wholeSurface(framebufferFor(target), target.size()));
    // One small quad takes the driver through a complete draw before the first real frame.
    drawImage(white_, {0, 0, 1, 1}, {});
    submit();
    // Thrown away, so that the first frame does not count this draw as its own.
    batcher_.takeDrawCalls();
    finish();
}

void Renderer::submit() {
    batcher_.submit();
    // The driver keeps what a framebuffer drew into, and lets it go once the draws that name it are done.
    releaseFramebuffers();
}

unsigned Renderer::framebufferFor(const GpuTexture& target) {
    unsigned name = 0;
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.name(), 0);
    // The batcher names the framebuffer in steps that are issued later, so it must not be deleted
    // before submit.
    framebuffers_.push_back(name);
    return name;
}

void Renderer::releaseFramebuffers() {
    glDeleteFramebuffers(static_cast<GLsizei>(framebuffers_.size()), framebuffers_.data());
    framebuffers_.clear();
}

void Renderer::finish() {
    glFinish();
}

void Renderer::drawObject(const DisplayObject& object, const DrawState& parent) {
    if (!object.isVisible) return;
    const double alpha = parent.alpha * clampToUnit(object.alpha);
    // Alpha multiplies down the tree, so nothing below this object could show either.
    if (alpha == 0) return;

    // Fill and blend mode are the object's own; transform and alpha build on the parent's.
    const DrawState state{parent.transform * object.localTransform(), alpha, object.fill, object.blendMode};
    if (object.mask()) {
        drawMasked(object, state);
    } else {
        object.draw(*this, state);
    }
}

void Renderer::drawMasked(const DisplayObject& object, const DrawState& state) {
    const Mask& mask = *object.mask();
    const GpuTexture* texture = mask.texture() ? mask.texture()->onGpu(retired_) : nullptr;
    // Without a texture to mask with, the object is drawn whole.
    if (!texture) return object.draw(*this, state);

    const Canvas outside = batcher_.canvas();
    // When nothing is left to draw on, the canvas has not been changed and needs no putting back.
    if (!narrow(mask.bounds(), state.transform * object.maskTransform(), texture)) return;
    object.draw(*this, state);
    setCanvas(outside);
}

void Renderer::drawClipped(const Group& group, const Bounds& box, const DrawState& state) {
    const Canvas outside = batcher_.canvas();
    // A scissor can only cut along pixel rows and columns. An upright box is cut by it alone; a
    // turned one also takes the white pixel, stretched over the box, as a mask.
    if (!narrow(box, state.transform, state.transform.isUpright() ? nullptr : &white_)) return;
    // The qualified name bypasses any override of draw, so one that calls this method is not
    // entered again.
    group.Group::draw(*this, state);
    setCanvas(outside);
}

bool Renderer::narrow(const Bounds& box, const Transform& toPixels, const GpuTexture* mask) {
    Canvas canvas = batcher_.canvas();
    // Clamped to the scissor in force, so nested clips can only shrink it.
    canvas.scissor = pixelsIn(toPixels.apply(box), canvas.scissor);
    if (canvas.scissor.empty()) return false;

    // Once all mask slots are taken, a further mask cuts by its bounding box alone.
    if (mask && canvas.masks < kMaxMasks) {
        // Leads from a pixel back to a point of the mask's texture. For an upright mask 100 pixels
        // wide that starts at pixel 50, u is 0.01 x - 0.5, so pixel 100 falls on its middle.
        const Transform m = (toPixels * Transform::onto(box)).inverse();
        const double rows[] = {m.a, m.c, m.tx, m.b, m.d, m.ty};
        std::ranges::copy(rows, canvas.maskRows[canvas.masks].begin());
        canvas.maskTextures[canvas.masks++] = mask->name();
    }
    setCanvas(canvas);
    return true;
}

PixelBox Renderer::drawInto(const GpuTexture& target, const DisplayObject& object) {
    const Canvas outside = batcher_.canvas();
    const PixelSize size = target.size();
    setCanvas(wholeSurface(framebufferFor(target), size));
    batcher_.clear(kClear);

    // While this is above zero, overlays are drawn at once instead of being queued for the frame.
    ++snapshotDepth_;
    const std::size_t first = batcher_.quadCount();
    const Point centre{size.width / 2.0, size.height / 2.0};
    // The object's parent origin lies at the centre of the texture, and the state starts afresh,
    // without the alpha of whatever surrounds the snapshot.
    drawObject(object, {.transform = Transform::of(centre, 0, pixelsPerUnit_, pixelsPerUnit_)});
    --snapshotDepth_;
    setCanvas(outside);
    // The quads of snapshots inside this one are counted too, which only makes the box larger than it need be.
    const PixelBox reach = batcher_.reachSince(first);
    return {std::max(reach.left, 0), std::max(reach.top, 0), std::min(reach.right, size.width),
            std::min(reach.bottom, size.height)};
}

void Renderer::setCanvas(const Canvas& canvas) {
    batcher_.setCanvas(canvas);
    const PixelBox& box = canvas.scissor;
    // Kept equal to the scissor, so the canvas is changed through this method and not on the
    // batcher directly.
    visiblePixels_ = {1.0 * box.left, 1.0 * box.top, 1.0 * box.right, 1.0 * box.bottom};
}

Paint Renderer::paint(const DrawState& state, const Color& colour, const GpuTexture* texture) {
    const double alpha = state.alpha * clampToUnit(colour.a);
    // The tint is premultiplied: full red at half alpha becomes 128, 0, 0, 128.
    Paint paint{.material = {.texture = texture ? texture->name() : 0},
                .tint = {toByte(clampToUnit(colour.r) * alpha), toByte(clampToUnit(colour.g) * alpha),
                         toByte(clampToUnit(colour.b) * alpha), toByte(alpha)}};
    switch (state.blendMode) {
        case BlendMode::Normal: break;
        // Adding is drawing over without covering, so glows share a draw call with what they light.
        case BlendMode::Add: paint.tint.a = 0; break;
        case BlendMode::Multiply: paint.material.blend = Material::Blend::Multiply; break;
        case BlendMode::Screen: paint.material.blend = Material::Blend::Screen; break;
    }
    return paint;
}

void Renderer::drawImage(Texture& texture, const Bounds& box, const DrawState& state, const Bounds& part) {
    // Tested first, so that a picture that cannot show is not asked for its texture.
    if (!canShow(box, state)) return;
    if (const GpuTexture* uploaded = texture.onGpu(retired_)) drawImage(*uploaded, box, state, part);
}

void Renderer::drawImage(const GpuTexture& texture, const Bounds& box, const DrawState& state, const Bounds& part) {
    const auto [material, tint] = paint(state, state.fill, &texture);
    const Transform& toPixels = state.transform;
    // The corners go round the edge, as the batcher's two triangles per quad expect.
    batcher_.add(material, {vertexAt(toPixels.apply(Point{box.xMin, box.yMin}), part.xMin, part.yMin, tint),
                            vertexAt(toPixels.apply(Point{box.xMax, box.yMin}), part.xMax, part.yMin, tint),
                            vertexAt(toPixels.apply(Point{box.xMax, box.yMax}), part.xMax, part.yMax, tint),
                            vertexAt(toPixels.apply(Point{box.xMin, box.yMax}), part.xMin, part.yMax, tint)});
}

void Renderer::drawImage(const GpuTexture& texture, const Bounds& box, const DrawState& state,
                         const PixelBox& painted) {
    if (painted.empty()) return;
    // A scissor cannot follow a turned picture, so that one is drawn whole.
    if (!state.transform.isUpright()) return drawImage(texture, box, state);
    // A texel more on each side, since filtering lets a painted texel reach a pixel whose centre lies half a texel
    // beyond it. The pixels left out would be drawn with nothing, and keep what they show either way.
    const PixelSize size = texture.size();
    const double unitsAcross = box.width() / size.width;
    const double unitsDown = box.height() / size.height;
    // With two units to a texel, texels 10 to 20 reach from 18 to 42 units past the box's corner.
    const Bounds reach{box.xMin + (painted.left - 1) * unitsAcross, box.yMin + (painted.top - 1) * unitsDown,
                       box.xMin + (painted.right + 1) * unitsAcross, box.yMin + (painted.bottom + 1) * unitsDown};
    const Canvas outside = batcher_.canvas();
    Canvas canvas = outside;
    canvas.scissor = inWholeTiles(pixelsIn(state.transform.apply(reach), canvas.scissor), canvas.scissor);
    if (canvas.scissor.empty()) return;
    // Changing the canvas ends the batch, here and when it is put back, so this picture costs a
    // draw call of its own. That is the price of painting fewer pixels.
    setCanvas(canvas);
    drawImage(texture, box, state);
    setCanvas(outside);
}

void Renderer::drawWobbling(Texture& texture, const Bounds& box, const DrawState& state, double amplitude,
                            double timeMs) {
    // The wave dies away towards both ends, so that pictures joined there, like a fish and its tail, stay joined.
    const auto lift = [&](double along) {
        // The wave moves on by one whole length every period.
        const double phase = 2 * std::numbers::pi * (along - timeMs / kWobblePeriodMs);
        return amplitude * std::sin(std::numbers::pi * along) * std::sin(phase);
    };
    const double stripWidth = box.width() / kWobbleStrips;
    for (int strip = 0; strip < kWobbleStrips; ++strip) {
        const double from = 1.0 * strip / kWobbleStrips;
        const double to = (strip + 1.0) / kWobbleStrips;
        // Each strip starts at x = 0 and is slanted from the lift at its left edge to the lift at
        // its right. Neighbours compute the same lift for the edge they share, so no gap opens
        // between them.
        const Transform shear{
            .b = (lift(to) - lift(from)) / stripWidth, .tx = box.xMin + strip * stripWidth, .ty = lift(from)};
        DrawState sheared = state;
        sheared.transform = state.transform * shear;
        drawImage(texture, {0, box.yMin, stripWidth, box.yMax}, sheared, {from, 0, to, 1});
    }
}

void Renderer::drawOverlay(Texture& texture, const Bounds& box, const DrawState& state) {
    // A queued overlay would end up on the frame and be absent from the snapshot.
    if (snapshotDepth_ > 0) return drawImage(texture, box, state);
    // Just the texture's address is kept, so the texture must live until the tree has been drawn.
    overlays_.push_back({&texture, box, state});
}

void Renderer::drawQuads(Texture& texture, std::span<const Quad> quads) {
    // These quads are in surface pixels already: no transform, alpha or visibility test is
    // applied, and the batcher drops those beyond its capacity.
    if (const GpuTexture* uploaded = texture.onGpu(retired_)) batcher_.drawAtOnce({.texture = uploaded->name()}, quads);
}

}  // namespace romp
