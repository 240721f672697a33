#pragma once

namespace romp {

/// An OpenGL ES 3 context that needs neither a window nor a display. Destroying it frees all that was made in it.
class OffscreenContext {
public:
    /// Makes the new context current. Throws std::runtime_error when the machine cannot draw.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void makeCurrent();

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace romp
