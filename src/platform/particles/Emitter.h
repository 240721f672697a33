#pragma once

#include "platform/display/DisplayObject.h"

namespace romp {

/// A particle emitter read from a JSON file of the resources. It starts emitting at once. A missing or damaged file
/// logs one error line and emits nothing.
class Emitter : public DisplayObject {
public:
    /// What the particles stay fixed to once they are out.
    enum class Space { Emitter, Parent, Stage };
    enum class State { Playing, Paused, Stopped };

    Emitter(Runtime& runtime, const std::string& path, Space space = Space::Emitter);

    void start();
    /// Emits no more; live particles finish.
    void stop();
    /// Freezes the particles where they are.
    void pause();
    State state() const;

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    std::string_view pictureName() const override;
    void draw(Renderer& renderer, const DrawState& state) const override;
};

}  // namespace romp
