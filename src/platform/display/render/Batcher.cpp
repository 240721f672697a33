#include "platform/display/render/Batcher.h"

#include <algorithm>
#include <utility>

#include "platform/display/render/gl.h"

namespace romp {
namespace {

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

Batcher::Batcher() {
    quads_.reserve(kCapacity);
    indices_.reserve(kCapacity * std::size(kQuadIndices));
    for (std::size_t quad = 0; quad < kCapacity; ++quad) {
        for (const int corner : kQuadIndices)
            indices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
    }

    glGenSamplers(1, &repeatingSampler_);
    glSamplerParameteri(repeatingSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (const auto attribute : {Shaders::kPosition, Shaders::kTexturePoint, Shaders::kTint}) {
        glEnableVertexAttribArray(attribute);
    }
}

void Batcher::setCanvas(const Canvas& canvas) {
    flush();
    canvas_ = canvas;
}

void Batcher::clear(Tint colour) {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f, colour.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batcher::flush() {
    draw(quads_);
    quads_.clear();
}

void Batcher::drawAtOnce(const Material& material, std::span<const Quad> quads) {
    flush();
    material_ = material;
    tinted_ = true;
    draw(quads.first(std::min(quads.size(), kCapacity)));
}

void Batcher::draw(std::span<const Quad> quads) {
    if (quads.empty()) return;
    applyCanvas(shaders_.use({.textured = material_.texture != 0, .tinted = tinted_, .masks = canvas_.masks}));
    applyMaterial();

    const Vertex& first = quads.front().front();
    glVertexAttribPointer(Shaders::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(Shaders::kTexturePoint, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(Shaders::kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.tint);
    glDrawRangeElements(GL_TRIANGLES, 0, quads.size() * 4 - 1, quads.size() * std::size(kQuadIndices),
                        GL_UNSIGNED_SHORT, indices_.data());
    ++drawCalls_;
    tinted_ = false;
}

int Batcher::takeDrawCalls() {
    return std::exchange(drawCalls_, 0);
}

void Batcher::applyCanvas(const Shaders::Program& program) {
    const auto [width, height] = canvas_.size;
    const PixelBox& box = canvas_.scissor;
    // A window's rows run upwards. Our own surfaces are drawn top row first, like every other picture.
    const bool upwards = canvas_.framebuffer == 0;
    const float direction = upwards ? -1.0f : 1.0f;

    glBindFramebuffer(GL_FRAMEBUFFER, canvas_.framebuffer);
    glViewport(0, 0, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, upwards ? height - box.bottom : box.top, box.right - box.left, box.bottom - box.top);
    glUniform4f(program.projection, 2.0f / width, direction * 2.0f / height, -1.0f, -direction);

    if (canvas_.masks == 0) return;
    glUniform3fv(program.maskRows, 2 * canvas_.masks, canvas_.maskRows.front().data());
    for (int i = 0; i < canvas_.masks; ++i) {
        glActiveTexture(GL_TEXTURE1 + i);
        glBindTexture(GL_TEXTURE_2D, canvas_.maskTextures[i]);
    }
    glActiveTexture(GL_TEXTURE0);
}

void Batcher::applyMaterial() {
    glBindTexture(GL_TEXTURE_2D, material_.texture);
    glBindSampler(0, material_.repeats ? repeatingSampler_ : 0);
    // Shading and lighting change the colour of what is there, never how much of a snapshot is covered.
    switch (material_.blend) {
        case Material::Blend::Over: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Material::Blend::Multiply:
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case Material::Blend::Screen: glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace romp
