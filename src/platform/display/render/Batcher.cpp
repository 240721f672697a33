#include "platform/display/render/Batcher.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "platform/display/render/gl.h"

namespace romp {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
/// The software rasteriser starts to paint a surface only when what was issued for it is flushed, and until then the
/// game thread's setting up of the frame and the painting add up. When the rasteriser has nothing else to do, a
/// surface's first quads are therefore handed over as soon as there are this many, and painted while the rest are set
/// up. When it is still busy with the frame before, it is left to hold whole frames, since it holds only a few flushed
/// parts at once, and the game thread would wait for it sooner.
constexpr std::uint32_t kQuadsHandedEarly = 512;
/// Each flushed part costs the rasteriser a pass over all its tiles, so a surface is handed over early only if the rest
/// of it is at least twice as large. 5000 sprites, frame by frame, were then drawn in 0.87 of the time; 1100 in 0.96 to
/// 0.98, and 800 in 1.09.
constexpr std::size_t kQuadsWorthHandingEarly = 3 * kQuadsHandedEarly;
/// Room for the frames of a busy level from the start.
constexpr std::size_t kExpectedSteps = 256;

/// Where a field of the frame's `first` quad lies in the vertex buffer.
const void* at(std::size_t first, std::size_t field) {
    return reinterpret_cast<const void*>(first * sizeof(Quad) + field);
}

}  // namespace

Batcher::Batcher() {
    quads_.reserve(kCapacity);
    steps_.reserve(kExpectedSteps);
    canvases_.reserve(kExpectedSteps);
    surfaces_.reserve(kExpectedSteps);

    // The indices are the same for every frame, so they are uploaded once.
    std::vector<std::uint16_t> indices;
    indices.reserve(kCapacity * std::size(kQuadIndices));
    for (std::size_t quad = 0; quad < kCapacity; ++quad) {
        for (const int corner : kQuadIndices)
            indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(indices.front())),
                 indices.data(), GL_STATIC_DRAW);

    glGenSamplers(1, &repeatingSampler_);
    glSamplerParameteri(repeatingSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (const auto attribute : {Shaders::kPosition, Shaders::kTexturePoint, Shaders::kTint}) {
        glEnableVertexAttribArray(attribute);
    }
}

Batcher::~Batcher() {
    glDeleteSamplers(1, &repeatingSampler_);
    glDeleteBuffers(1, &indices_);
}

void Batcher::setCanvas(const Canvas& canvas) {
    flush();
    canvas_ = canvas;
    canvasRecorded_ = false;
}

void Batcher::clear(Tint colour) {
    flush();
    steps_.push_back({.kind = Step::Kind::Clear, .canvas = recordedCanvas(), .colour = colour});
}

std::uint32_t Batcher::recordedCanvas() {
    if (!canvasRecorded_) {
        canvases_.push_back(canvas_);
        canvasRecorded_ = true;
    }
    return static_cast<std::uint32_t>(canvases_.size() - 1);
}

void Batcher::flush() {
    const std::size_t count = quads_.size() - batchStart_;
    if (count > 0) {
        steps_.push_back({.canvas = recordedCanvas(),
                          .material = material_,
                          .tinted = tinted_,
                          .first = static_cast<std::uint32_t>(batchStart_),
                          .count = static_cast<std::uint32_t>(count)});
        ++drawCalls_;
    }
    batchStart_ = quads_.size();
    tinted_ = false;
}

PixelBox Batcher::reachSince(std::size_t firstQuad) const {
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    for (std::size_t i = firstQuad; i < quads_.size(); ++i) {
        for (const Vertex& corner : quads_[i]) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
            top = std::min(top, corner.y);
            bottom = std::max(bottom, corner.y);
        }
    }
    if (left > right) return {};
    // Clamped before converting, since a corner may lie anywhere.
    const auto whole = [](float at) { return static_cast<int>(std::clamp(at, -1e9f, 1e9f)); };
    return {whole(std::floor(left)), whole(std::floor(top)), whole(std::ceil(right)), whole(std::ceil(bottom))};
}

void Batcher::drawAtOnce(const Material& material, std::span<const Quad> quads) {
    flush();
    material_ = material;
    tinted_ = true;
    const auto taken = quads.first(std::min(quads.size(), kCapacity));
    quads_.insert(quads_.end(), taken.begin(), taken.end());
    flush();
}

void Batcher::submit() {
    flush();
    if (!steps_.empty()) {
        const bool idle = vertices_.drained();
        vertices_.upload(std::as_bytes(std::span(quads_)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
        // The software rasteriser paints all that was issued, and waits for it, whenever the framebuffer changes. A
        // snapshot drawn in the middle of the frame would make it paint the frame in pieces, so each surface is
        // drawn whole, the snapshots' before the frame that shows them.
        sortSurfaces();
        for (const Surface& surface : surfaces_) {
            std::uint32_t untilHandedOver = idle && surface.quads >= kQuadsWorthHandingEarly ? kQuadsHandedEarly : 0;
            for (std::size_t i = 0; i <= surface.lastStep; ++i) {
                if (canvases_[steps_[i].canvas].framebuffer == surface.framebuffer) draw(steps_[i], untilHandedOver);
            }
        }
        vertices_.fence();
    }
    quads_.clear();
    steps_.clear();
    canvases_.clear();
    surfaces_.clear();
    batchStart_ = 0;
    canvasRecorded_ = false;
}

void Batcher::sortSurfaces() {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const unsigned framebuffer = canvases_[steps_[i].canvas].framebuffer;
        const auto known = std::ranges::find(surfaces_, framebuffer, &Surface::framebuffer);
        if (known == surfaces_.end()) {
            surfaces_.push_back({framebuffer, i, steps_[i].count});
        } else {
            known->lastStep = i;
            known->quads += steps_[i].count;
        }
    }
    // A snapshot is drawn whole before the surface around it goes on, so the surfaces' ends nest in drawing order.
    std::ranges::sort(surfaces_, {}, &Surface::lastStep);
}

void Batcher::draw(const Step& step, std::uint32_t& untilHandedOver) {
    const Canvas& canvas = canvases_[step.canvas];
    if (step.kind == Step::Kind::Clear) {
        const Tint colour = step.colour;
        glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const Material& material = step.material;
    applyCanvas(canvas,
                shaders_.use({.textured = material.texture != 0, .tinted = step.tinted, .masks = canvas.masks}));
    applyMaterial(material);

    glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(step.first, offsetof(Vertex, x)));
    glVertexAttribPointer(Shaders::kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(step.first, offsetof(Vertex, u)));
    glVertexAttribPointer(Shaders::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(step.first, offsetof(Vertex, tint)));
    std::uint32_t drawn = 0;
    if (untilHandedOver > 0 && untilHandedOver <= step.count) {
        drawn = untilHandedOver;
        drawQuads(0, drawn);
        glFlush();
    }
    untilHandedOver -= std::min(untilHandedOver, step.count);
    drawQuads(drawn, step.count);
}

void Batcher::drawQuads(std::uint32_t from, std::uint32_t to) {
    if (from == to) return;
    constexpr auto kIndices = std::size(kQuadIndices);
    glDrawRangeElements(GL_TRIANGLES, from * 4, to * 4 - 1, static_cast<GLsizei>((to - from) * kIndices),
                        GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(from * kIndices * sizeof(std::uint16_t)));
}

int Batcher::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

void Batcher::applyCanvas(const Canvas& canvas, const Shaders::Program& program) {
    const auto [width, height] = canvas.size;
    const PixelBox& box = canvas.scissor;
    // A window's rows run upwards. Our own surfaces are drawn top row first, like every other picture.
    const bool upwards = canvas.framebuffer == 0;
    const float direction = upwards ? -1.0f : 1.0f;

    glBindFramebuffer(GL_FRAMEBUFFER, canvas.framebuffer);
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, upwards ? height - box.bottom : box.top, box.right - box.left, box.bottom - box.top);
    glUniform4f(program.projection, 2.0f / width, direction * 2.0f / height, -1.0f, -direction);

    if (canvas.masks == 0) return;
    glUniform3fv(program.maskRows, 2 * canvas.masks, canvas.maskRows.front().data());
    for (int i = 0; i < canvas.masks; ++i) {
        glActiveTexture(GL_TEXTURE1 + i);
        glBindTexture(GL_TEXTURE_2D, canvas.maskTextures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
}

void Batcher::applyMaterial(const Material& material) {
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBindSampler(0, material.repeats ? repeatingSampler_ : 0);
    // Shading and lighting change the colour of what is there, never how much of a snapshot is covered.
    switch (material.blend) {
        case Material::Blend::Over: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Material::Blend::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case Material::Blend::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace romp
