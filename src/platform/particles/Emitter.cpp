/*
 * Plays a particle effect as a display object: each `animate` signal advances a `ParticleCloud` by
 * one tick, and `draw` paints its particles. Without a recipe there is neither a cloud nor a
 * connection, and the public methods then leave the state at `Stopped`. `toSpace` links the two
 * halves, since a particle records it at birth and `draw` undoes its present value.
 */
#include "platform/particles/Emitter.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/TextureCache.h"
#include "platform/particles/EmitterRecipes.h"
#include "platform/particles/ParticleCloud.h"

namespace romp {
namespace {

constexpr int kSeeds = 1 << 30;

}  // namespace

Emitter::Emitter(Runtime& runtime, const std::string& path, Space space)
    : DisplayObject(runtime), path_(path), space_(space) {
    // The pointer is used only within this constructor; the cloud takes the recipe by value, so
    // clearing the recipes later does not affect it.
    const EmitterRecipe* recipe = runtime.display().emitterRecipes().find(path);
    if (!recipe) return;
    blendMode = recipe->blendMode;
    texture_ = runtime.display().textures().load(recipe->picture).texture;
    // A source of its own, so that retouching an effect does not change the course of the game.
    cloud_ = std::make_unique<ParticleCloud>(*recipe, runtime.random().upTo(kSeeds));
    animation_ = runtime.display().animate.connect([this] { advance(); });
    start();
}

Emitter::~Emitter() = default;

void Emitter::start() {
    if (!cloud_) return;
    // Only a pause that interrupted the emission is simply lifted. After `stop` and then `pause`
    // the cloud no longer emits, so it starts afresh.
    if (state_ != State::Paused || !cloud_->isEmitting()) cloud_->startEmitting();
    state_ = State::Playing;
}

// Stopping a paused emitter also unfreezes it, because `advance` holds still only in `Paused`.
void Emitter::stop() {
    if (cloud_) cloud_->stopEmitting();
    state_ = State::Stopped;
}

void Emitter::pause() {
    if (cloud_) state_ = State::Paused;
}

int Emitter::particleCount() const {
    return cloud_ ? static_cast<int>(cloud_->particles().size()) : 0;
}

Transform Emitter::toSpace() const {
    switch (space_) {
        case Space::Parent: return localTransform();
        case Space::Stage: return contentTransform();
        case Space::Emitter: break;
    }
    return {};
}

void Emitter::advance() {
    if (state_ == State::Paused) return;
    cloud_->advance(kTickMs / 1000, toSpace());
    // The state changes when the duration runs out, yet later ticks still advance the remaining
    // particles.
    if (!cloud_->isEmitting()) state_ = State::Stopped;
}

void Emitter::draw(Renderer& renderer, const DrawState& state) const {
    const Transform localToSpace = toSpace();
    if (!texture_ || !localToSpace.isInvertible()) return;

    // Leads from the particles' space back to local coordinates and on to pixels. With
    // `Space::Parent`, a particle born 5 to the right of an emitter at x = 100 belongs at 105;
    // once the emitter is at 130, the inverse gives -25 and the current transform brings it back
    // to 105.
    const Transform spaceToPixels = state.transform * localToSpace.inverse();
    DrawState own = state;
    for (const Particle& particle : cloud_->particles()) {
        const double progress = particle.progress();
        const double size = particle.size.at(progress);
        own.transform =
            spaceToPixels * particle.origin * Transform::of(particle.position, particle.rotation.at(progress), 1, 1);
        own.fill = {fill.r * particle.red.at(progress), fill.g * particle.green.at(progress),
                    fill.b * particle.blue.at(progress), fill.a * particle.alpha.at(progress)};
        renderer.drawImage(*texture_, Bounds::centred({size, size}), own);
    }
}

void Emitter::onRemoved() {
    state_ = State::Stopped;
    // The connection goes before the cloud, which `advance` uses without a null check.
    animation_.cancel();
    cloud_.reset();
    texture_.reset();
}

}  // namespace romp
