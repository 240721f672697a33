/*
 * Gives display tests a Runtime that reads pictures from a scratch folder, along with named
 * colours, a pixel matcher and helpers that add pictures and boxes. A test writes its picture
 * files with addPicture, puts objects on the stage, calls tick where time matters, and compares
 * the captured frame with the named pixels.
 */
#pragma once

#include <functional>
#include <ostream>

#include <gmock/gmock.h>

#include "platform/Backend.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/Shapes.h"
#include "platform/display/render/pictureFiles.h"
#include "support/ScratchFiles.h"

namespace romp {

// GoogleTest finds this through the namespace of Pixel, so it belongs in romp. The unary plus
// makes the 8-bit channels print as numbers, not characters.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << "rgba(" << +pixel.r << ", " << +pixel.g << ", " << +pixel.b << ", " << +pixel.a << ")";
}

}  // namespace romp

namespace romp::test {

constexpr Pixel rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Pixel holds blue first, so the order is turned round here.
    return {b, g, r, 255};
}

constexpr Pixel kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255), kGrey = rgb(128, 128, 128);
constexpr Pixel kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255);

/// Allows for the rounding of 8-bit blending.
MATCHER_P(Looks, wanted, "looks " + testing::PrintToString(wanted)) {
    constexpr int kTolerance = 3;
    return std::abs(arg.r - wanted.r) <= kTolerance && std::abs(arg.g - wanted.g) <= kTolerance &&
           std::abs(arg.b - wanted.b) <= kTolerance && std::abs(arg.a - wanted.a) <= kTolerance;
}

/// A runtime with resources of the test's own making. By default a content unit is a pixel.
class DisplayTest : public testing::Test {
protected:
    explicit DisplayTest(PixelSize screen = {2048, 1536})
        : runtime({.device = {.pixelWidth = screen.width, .pixelHeight = screen.height}, .folders = scratch.paths}) {}

    void addPicture(const std::string& name, int width, int height, const std::function<Pixel(int, int)>& pixelAt) {
        Bitmap bitmap(width, height);
        for (int i = 0; i < width * height; ++i)
            bitmap.at(i % width, i / width) = pixelAt(i % width, i / width);
        scratch.addResource(name, "");
        // A failed ASSERT_TRUE leaves just this helper, so the calling test still runs on.
        ASSERT_TRUE(writePng(bitmap, *scratch.files.path(name)));
    }

    void addPicture(const std::string& name, int width, int height, Pixel colour) {
        addPicture(name, width, height, [colour](int, int) { return colour; });
    }

    // Without a fill the box is white.
    Ref<Rectangle> addBox(Group& parent, Point centre, double side, Color fill = {}) {
        auto box = parent.add<Rectangle>(centre.x, centre.y, side, side);
        box->fill = fill;
        return box;
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            runtime.tick();
    }

    const std::vector<std::string>& problems() { return runtime.log().problems(); }

    // scratch must stay ahead of runtime, whose constructor reads scratch.paths, and runtime ahead
    // of the two references taken from it.
    ScratchFiles scratch;
    Runtime runtime;
    Display& display = runtime.display();
    Group& stage = runtime.stage();
};

/// Two content units are a pixel, and half-size art is in force.
class SmallDisplayTest : public DisplayTest {
protected:
    SmallDisplayTest() : DisplayTest({1024, 768}) {}
};

}  // namespace romp::test
