#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace romp {

class Group;
class Runtime;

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
    void update();

    /// Display objects that exist, removed or not.
    int objectCount() const { return static_cast<int>(census_.use_count()) - 1; }
    int textureCount() const;
    /// Of the last frame drawn.
    int drawCalls() const;

private:
    friend class DisplayObject;

    Ref<const void> census_ = std::make_shared<char>();
};

}  // namespace romp
