#pragma once

#include "platform/display/DisplayObject.h"

namespace romp {

class ParticleCloud;
class Texture;

/// A particle emitter read from a JSON file of the resources, which is read once while a scene lasts. It starts
/// emitting at once. A missing or damaged file emits nothing, and logs one error line the first time a scene uses it.
class Emitter : public DisplayObject {
public:
    /// What the particles stay fixed to once they are out.
    enum class Space { Emitter, Parent, Stage };
    enum class State { Playing, Paused, Stopped };

    Emitter(Runtime& runtime, const std::string& path, Space space = Space::Emitter);
    ~Emitter() override;

    /// Goes on after a pause; otherwise emits for the file's whole duration again.
    void start();
    /// Emits no more; live particles finish.
    void stop();
    /// Freezes the particles where they are.
    void pause();
    /// `Stopped` also once the file's duration is over.
    State state() const { return state_; }
    int particleCount() const;

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    std::string_view pictureName() const override { return path_; }
    void draw(Renderer& renderer, const DrawState& state) const override;

protected:
    void onRemoved() override;

private:
    void advance();
    /// From local coordinates to those that the particles are fixed to.
    Transform toSpace() const;

    std::string path_;
    Space space_;
    State state_ = State::Stopped;
    std::unique_ptr<ParticleCloud> cloud_;
    Ref<Texture> texture_;
    Subscription animation_;
};

}  // namespace romp
