/*
 * Renders images from generated files and compares the captured pixels with the source, with a
 * second capture or with a plain colour. It covers sharing of textures, the choice between full
 * and half-size files, tints, blending and wobble, and overlays whose texture changes. The tests
 * of damaged files check the log as well as the frame, since a bad picture must leave an error
 * line and draw nothing.
 */
#include "platform/display/Image.h"

#include <fstream>

#include "platform/display/DisplayTest.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/Texture.h"

namespace romp::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ImageTest = DisplayTest;

// The sums wrap to 8 bits as they are passed to rgb: red at 63, 63 is 2331 + 3969 = 6300, which
// becomes 156.
Pixel noise(int x, int y) {
    return rgb(x * 37 + y * y, x * y, y * 91 + x);
}

TEST_F(ImageTest, IsDrawnPixelForPixelAndSharesItsTextureWhileItIsShown) {
    addPicture("noise.png", 64, 64, noise);
    auto first = stage.add<Image>("noise.png");
    auto second = stage.add<Image>("noise.png");
    // With its top left corner at the origin, second covers first, and frame pixel i, j is picture
    // pixel i, j. The loop reads the rising diagonal, so a flipped picture would fail.
    second->setAnchor(0, 0);
    const Bitmap frame = display.capture();
    for (int i = 0; i < 64; ++i)
        EXPECT_THAT(frame.at(i, 63 - i), Looks(noise(i, 63 - i)));

    EXPECT_EQ(display.textureCount(), 1);
    first->removeSelf();
    EXPECT_EQ(display.textureCount(), 1);
    second->removeSelf();
    EXPECT_EQ(display.textureCount(), 0);
}

// The software rasteriser has short cuts for untinted, upright pictures. A tint too faint to see takes the long way.
TEST_F(SmallDisplayTest, APictureLooksTheSameWithAndWithoutAFaintTint) {
    // Colours reach at most 150 while alpha runs from 155 to 254, so no colour exceeds its alpha.
    addPicture("waves.png", 300, 200, [](int x, int y) {
        const auto alpha = static_cast<std::uint8_t>(155 + y / 2);
        const auto wave = [](double at) { return static_cast<std::uint8_t>(75 + 75 * std::sin(at)); };
        return Pixel{wave(x / 3.0), wave(y / 3.0), wave((x + y) / 9.0), alpha};
    });
    display.background = {0.2, 0.5, 0.3};
    // At two units a pixel the odd size puts the clip's edges inside pixels: the left one is at
    // (1024 - 750.5) / 2 = 136.75.
    auto clip = stage.add<Container>(1501, 1203);
    clip->setPosition({1024, 768});
    auto image = clip->add<Image>("waves.png");
    Random random(5);
    // The picture is 300 units wide, so scale 2 draws it pixel for pixel, 1 halves it, and -11
    // mirrors it far beyond the clip. The 2 is listed twice to be picked more often.
    constexpr double kScales[] = {2, 2, -2, 1, 0.7, 3.3, -11};
    constexpr BlendMode kModes[] = {BlendMode::Normal, BlendMode::Normal, BlendMode::Multiply, BlendMode::Screen};
    for (int round = 0; round < 24; ++round) {
        image->setPosition(round % 3 ? Point{random.real(-800, 800), random.real(-600, 600)} : Point{});
        image->xScale = random.pick(kScales);
        image->yScale = round % 2 ? image->xScale : random.pick(kScales);
        // A turn comes in every fifth round at most and is a multiple of 90 degrees, so the other
        // rounds stay upright.
        image->rotation = round % 5 ? 0 : 90 * random.upTo(3);
        image->blendMode = random.pick(kModes);
        image->fill = {};
        const Bitmap plain = display.capture();
        image->fill = Color::grey(254 / 255.0);
        const auto isClose = [](Pixel a, Pixel b) { return std::abs(a.g - b.g) <= 6 && std::abs(a.b - b.b) <= 6; };
        EXPECT_TRUE(std::ranges::equal(plain.pixels(), display.capture().pixels(), isClose)) << round;
    }
}

TEST_F(ImageTest, ClearPixelsLeaveNoDarkFringe) {
    addPicture("dot.png", 4, 4, [](int x, int) { return x < 2 ? kWhite : Pixel{}; });
    display.background = {};
    stage.add<Image>("dot.png", 400, 400)->setPosition({300, 300});
    const Bitmap frame = display.capture();
    // Each picture pixel is 100 wide here, and white meets clear at x = 300. Clear pixels are
    // stored as black, so blending colour without regard to alpha would show grey there on the
    // white background.
    for (int x = 100; x < 500; x += 10)
        EXPECT_THAT(frame.at(x, 300), Looks(kWhite));
}

TEST_F(SmallDisplayTest, AnImageLoadsTheHalfSizeFileAndKeepsItsSize) {
    addPicture("both.png", 41, 20, kRed);
    addPicture("both-x05.png", 21, 10, kGreen);
    addPicture("full.png", 40, 20, kBlue);
    // The size comes from the full-size file: doubling the half-size one would give 21 * 2 = 42.
    EXPECT_EQ(stage.add<Image>("both.png")->width(), 41);
    stage.add<Image>("full.png", 100, 100)->x = 200;
    const Bitmap frame = display.capture();
    EXPECT_THAT(frame.at(1, 1), Looks(kGreen));
    // Pixel 120, 20 is unit 240, 40, within the 150 to 250 by -50 to 50 of the second image. It
    // has no half-size file, so the full one is drawn.
    EXPECT_THAT(frame.at(120, 20), Looks(kBlue));
}

TEST_F(ImageTest, TheWobbleMovesWithTheClockAndComesOffAgain) {
    addPicture("fish.png", 200, 60, kWhite);
    auto fish = stage.add<Image>("fish.png");
    fish->setPosition({300, 300});
    const Bitmap still = display.capture();
    fish->wobble = 9;
    const Bitmap early = display.capture();
    tick(8);
    const Bitmap late = display.capture();
    EXPECT_FALSE(early == still);
    EXPECT_FALSE(early == late);
    // The wobble shifts pixels but neither stretches nor loses the picture, so the white area
    // stays within 60 pixels of its 12,000.
    EXPECT_NEAR(std::ranges::count(late.pixels(), kWhite), 200 * 60, 60);
    fish->wobble = 0;
    EXPECT_TRUE(display.capture() == still);
}

TEST_F(ImageTest, AMissingOrDamagedFileGivesOneErrorLineAndDrawsNothing) {
    addPicture("whole.png", 64, 64, noise);
    scratch.addResource("cut.png", scratch.files.read("whole.png")->substr(0, 200));
    scratch.addResource("text.png", "not a picture");
    for (const std::string name : {"gone.png", "text.png", "cut.png", "../outside.png"}) {
        runtime.log().clearProblems();
        stage.add<Image>(name, 100, 100);
        // The second image with the same name must add no further line, and neither must the
        // drawing below.
        stage.add<Image>(name, 100, 100);
        display.drawOffscreen();
        EXPECT_EQ(display.capture().at(10, 10), kBlack);
        EXPECT_THAT(problems(), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(SmallDisplayTest, AnErrorNamesTheDamagedFileWithinTheResources) {
    struct Case {
        std::string picture, damaged, bytes, line;
    };
    addPicture("whole.png", 64, 64, noise);
    const std::string cut = scratch.files.read("whole.png")->substr(0, 200);
    const Case cases[] = {
        {"levels/sea.png", "levels/sea-x05.png", cut, "ERROR: the picture levels/sea-x05.png is missing or damaged"},
        {"levels/sky.png", "levels/sky-x05.png", "not a picture",
         "ERROR: the picture levels/sky-x05.png is missing or damaged"},
        {"levels/sun.png", "levels/sun.png", cut, "ERROR: the picture levels/sun.png is missing or damaged"}};
    for (const Case& one : cases) {
        runtime.log().clearProblems();
        addPicture(one.picture, 64, 64, noise);
        // This comes after addPicture because the last case damages the full-size file itself,
        // which must replace the good one just written.
        scratch.addResource(one.damaged, one.bytes);
        // A file cut short is found as the picture is made, not first when it is drawn.
        EXPECT_FALSE(stage.add<Image>(one.picture, 100, 100)->isLoaded());
        EXPECT_THAT(problems(), ElementsAre(one.line));
        display.drawOffscreen();
        EXPECT_THAT(problems(), ElementsAre(one.line));
    }
}

TEST_F(ImageTest, ADownloadIsCheckedAtOnceAndReadAnewEachTime) {
    addPicture("whole.png", 64, 64, noise);
    const std::string bytes = *scratch.files.read("whole.png");
    scratch.files.write("banner.png", Folder::Documents, bytes);
    EXPECT_TRUE(stage.add<Image>("banner.png", Folder::Documents)->isLoaded());
    scratch.files.write("banner.png", Folder::Documents, bytes.substr(0, 200));
    // The first image is still on the stage, so a texture shared by name, as resources share
    // theirs, would hide that the file has changed.
    EXPECT_FALSE(stage.add<Image>("banner.png", Folder::Documents)->isLoaded());
}

TEST_F(ImageTest, JpegsAreReadAndMutatedFilesNeverCrash) {
    addPicture("noise.png", 32, 32, noise);
    addPicture("red.png", 32, 32, kRed);
    const std::string folder = scratch.paths.resources + "/";
    const std::string convert = "ffmpeg -v error -i " + folder + "red.png " + folder + "red.jpg";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    EXPECT_THAT(readPicture(folder + "red.jpg").value().at(16, 16), Looks(kRed));

    Random random(7);
    int refused = 0;
    for (int round = 0; round < 300; ++round) {
        // The bytes are read afresh in each round, so damage does not add up from one round to the
        // next.
        std::string bytes = *scratch.files.read(round % 2 ? "noise.png" : "red.jpg");
        const auto anywhere = [&] { return random.between(0, static_cast<int>(bytes.size()) - 1); };
        for (int i = random.upTo(3); i > 0; --i)
            bytes[anywhere()] = static_cast<char>(random.between(0, 255));
        if (round % 5 == 0) bytes.resize(anywhere());
        // The temporary stream closes at the end of this statement, so the whole file is written
        // before readPicture opens it.
        std::ofstream(folder + "mutant", std::ios::binary) << bytes;
        refused += !readPicture(folder + "mutant");
    }
    // The PNG is used in 150 of the 300 rounds, so passing takes at least one refused JPEG even if
    // every PNG is refused.
    EXPECT_GT(refused, 150);
}

/// Shows a texture the way a film does.
struct Overlay : DisplayObject {
    using DisplayObject::DisplayObject;
    std::optional<Bounds> localBounds() const override { return Bounds::centred({100, 100}); }
    void draw(Renderer& renderer, const DrawState& state) const override {
        renderer.drawOverlay(texture, *localBounds(), state);
    }

    mutable Texture texture{Bitmap(2, 2, kRed)};
};

TEST_F(ImageTest, AnOverlayFollowsItsParentAboveAllElseAndShowsNewPixels) {
    auto overlay = stage.addGroup({300, 300})->add<Overlay>();
    // This box is added later and covers the same place, so an overlay drawn in stage order would
    // be hidden under white.
    addBox(stage, {300, 300}, 400);
    EXPECT_THAT(display.capture().at(300, 300), Looks(kRed));
    overlay->texture.replace(Bitmap(2, 2, kGreen));
    EXPECT_THAT(display.capture().at(300, 300), Looks(kGreen));
    // The new bitmap has another size than the 2 by 2 one, so the texture must take on new
    // dimensions as well as new pixels.
    overlay->texture.replace(Bitmap(8, 4, kBlue));
    EXPECT_THAT(display.capture().at(300, 300), Looks(kBlue));
}

}  // namespace
}  // namespace romp::test
