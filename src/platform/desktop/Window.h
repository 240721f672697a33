#pragma once

#include <memory>
#include <string>

#include "platform/Native.h"
#include "platform/display/Geometry.h"
#include "platform/display/render/Bitmap.h"

struct SDL_Window;

namespace romp {

/// The game's window, maximised and resizable, with its OpenGL ES context current. It also opens its links.
class Window final : public NativeHost {
public:
    /// Null when there is no display or it cannot be drawn on; `error` then says why.
    static std::unique_ptr<Window> open(const char* title, std::string& error);

    Window(const Window&) = delete;
    ~Window() override;

    /// In real pixels.
    PixelSize pixelSize() const;
    /// In the units that the pointer reports, which are larger than pixels on a high-DPI screen.
    Size pointerSize() const;
    /// Shows what has been drawn.
    void present();

    bool openUrl(const std::string& url) override;

private:
    Window() = default;

    bool create(const char* title);
    void awaitMaximising();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace romp
