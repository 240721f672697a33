#pragma once

#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/display/Geometry.h"
#include "platform/display/render/Bitmap.h"

namespace romp {

class Group;
class Runtime;
class Graphics;
class EmitterRecipes;
class TextureCache;

/// The content area, which is fitted whole into the screen.
constexpr double kContentWidth = 2048;
constexpr double kContentHeight = 1536;

/// The screen: the stage at the root of the display tree, the visible area, the art set and the drawing of frames.
class Display {
public:
    /// The screen's size in pixels, in landscape.
    Display(Runtime& runtime, int pixelWidth, int pixelHeight);
    ~Display();

    Group& stage() const;

    /// All that the screen shows, in content units: the content area and the strips beside it. Fixed at start.
    Bounds visibleArea() const;
    /// Pixels for each content unit.
    double contentScale() const;
    /// "-x05" while half-size art is in force, else empty.
    std::string_view imageSuffix() const;
    bool isHalfSize() const { return !imageSuffix().empty(); }

    Color background = Color::grey(0);

    /// Advances sprites and emitters by one tick.
    void update() { animate.emit(); }
    /// What sprites and emitters listen to while they move.
    Signal<> animate;

    /// Draws a frame into the window whose OpenGL ES 3 context is current, with the visible area fitted into it. The
    /// context must outlive the display.
    void drawToWindow(int pixelWidth, int pixelHeight);
    /// What lies under a pixel of such a window.
    Point contentPoint(Point pixel, PixelSize window) const;

    /// Draws a frame of the screen's size without a window, and waits until it is finished. Graphics are set up only
    /// on first use; on a machine that cannot draw this throws std::runtime_error.
    /// `onIssued` runs once the driver has all of the frame and only the rasterising is left.
    void drawOffscreen(const Callback& onIssued = {});
    /// Draws such a frame and returns as soon as the driver has it, which may still be rasterising it.
    void issueOffscreen();
    /// Waits until every frame drawn so far, in a window or not, is finished.
    void finishDrawing();
    /// Draws such a frame and answers its pixels.
    Bitmap capture();
    /// Draws such a frame into a PNG file; false when that cannot be written.
    bool savePicture(const std::string& file);

    TextureCache& textures() const { return *textures_; }
    /// The scene manager forgets them when it destroys a scene.
    EmitterRecipes& emitterRecipes() const { return *emitterRecipes_; }

    /// Display objects that exist, removed or not.
    int objectCount() const { return static_cast<int>(census_.use_count()) - 1; }
    int textureCount() const;
    /// Of the last frame drawn.
    int drawCalls() const;

private:
    friend class DisplayObject;

    Transform viewIn(PixelSize surface) const;

    Runtime& runtime_;
    PixelSize size_;
    Ref<const void> census_ = std::make_shared<char>();
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<EmitterRecipes> emitterRecipes_;
    std::unique_ptr<Graphics> graphics_;
    /// Made on first use, since every display object needs the display to exist.
    mutable Ref<Group> stage_;
};

}  // namespace romp
