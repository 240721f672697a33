#include "benchmark/sprites.h"

#include <cstdio>
#include <stdexcept>

#include "benchmark/measure.h"
#include "platform/Backend.h"
#include "platform/Runtime.h"
#include "platform/desktop/Window.h"
#include "platform/display/Display.h"
#include "platform/display/Group.h"
#include "platform/display/ImageSheet.h"
#include "platform/display/Sprite.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/TextureCache.h"
#include "platform/display/render/pictureFiles.h"
#include "platform/files/TemporaryFolder.h"

namespace romp::benchmark {
namespace {

constexpr int kSprites = 5000;
constexpr int kSidePixels = 32;
constexpr int kSheetFrames = 8;
constexpr int kSheetWidth = kSheetFrames * kSidePixels;
constexpr int kWarmUpFrames = 10;
constexpr int kFrames = 300;
/// Frames drawn back to back before the clock stops; the last of them is finished first.
constexpr int kRunFrames = 20;
constexpr int kRuns = kFrames / kRunFrames;
constexpr int kPeerWidth = 1024;
constexpr int kPeerHeight = 768;
constexpr const char* kSheetFile = "sheet.png";

/// Draws the quads that it is handed, and does nothing else.
class PreparedQuads : public DisplayObject {
public:
    explicit PreparedQuads(Runtime& runtime)
        : DisplayObject(runtime), texture_(runtime.display().textures().load(kSheetFile).texture) {}

    std::vector<Quad> quads;

    std::optional<Bounds> localBounds() const override { return std::nullopt; }
    void draw(Renderer& renderer, const DrawState&) const override { renderer.drawQuads(*texture_, quads); }

private:
    Ref<Texture> texture_;
};

Ref<ImageSheet> makeSheet(Runtime& runtime) {
    Bitmap pixels(kSheetWidth, kSidePixels);
    const auto shade = [&] { return static_cast<std::uint8_t>(runtime.random().between(0, 255)); };
    for (Pixel& pixel : pixels.pixels())
        pixel = {shade(), shade(), shade(), 255};
    if (!writePng(pixels, *runtime.files().path(kSheetFile))) throw std::runtime_error("cannot write the sheet");

    std::vector<SheetFrame> frames;
    for (int i = 0; i < kSheetFrames; ++i)
        frames.push_back({"", i * kSidePixels, 0, kSidePixels, kSidePixels});
    return std::make_shared<ImageSheet>(runtime, kSheetFile, std::move(frames), kSheetWidth, kSidePixels);
}

/// Sprites that drift, turn and rebound from the screen's edges.
class Swarm {
public:
    explicit Swarm(Group& layer) : pixelsPerUnit_(layer.runtime().display().contentScale()) {
        const auto sheet = makeSheet(layer.runtime());
        Random& random = layer.runtime().random();
        for (int i = 0; i < kSprites; ++i) {
            auto sprite = layer.add<Sprite>(sheet, i % kSheetFrames + 1);
            sprite->setPosition({random.real(0, kContentWidth), random.real(0, kContentHeight)});
            sprite->rotation = random.real(0, 360);
            sprite->scale(1 / pixelsPerUnit_);
            sprite->alpha = 0.5;
            members_.push_back({sprite, {random.real(-8, 8), random.real(-8, 8)}, random.real(-5, 5)});
        }
    }

    void move() {
        for (auto& [sprite, step, turn] : members_) {
            if (sprite->x + step.x < 0 || sprite->x + step.x > kContentWidth) step.x = -step.x;
            if (sprite->y + step.y < 0 || sprite->y + step.y > kContentHeight) step.y = -step.y;
            sprite->translate(step.x, step.y);
            sprite->rotation += turn;
        }
    }

    std::vector<Quad> quads() const {
        std::vector<Quad> all;
        for (size_t i = 0; i < members_.size(); ++i) {
            const Transform toContent = members_[i].sprite->contentTransform();
            const auto corner = [&](double across, double down) {
                const Point at = toContent.apply(Point{across - 0.5, down - 0.5} * kSidePixels) * pixelsPerUnit_;
                return Vertex{static_cast<float>(at.x),
                              static_cast<float>(at.y),
                              static_cast<float>((i % kSheetFrames + across) / kSheetFrames),
                              static_cast<float>(down),
                              {128, 128, 128, 128}};
            };
            all.push_back({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
        return all;
    }

private:
    struct Member {
        Ref<Sprite> sprite;
        Point step;
        double turn;
    };

    double pixelsPerUnit_;
    std::vector<Member> members_;
};

/// The swarm and the floor, on a screen of their own.
struct Scene {
    explicit Scene(const std::string& resources, PixelSize size)
        : runtime(
              {.device = {.pixelWidth = size.width, .pixelHeight = size.height}, .folders = {.resources = resources}}),
          layer(runtime.stage().addGroup()),
          swarm(*layer),
          floor(runtime.stage().add<PreparedQuads>()) {}

    void show(bool graph) {
        layer->isVisible = graph;
        floor->isVisible = !graph;
    }

    Runtime runtime;
    Ref<Group> layer;
    Swarm swarm;
    Ref<PreparedQuads> floor;
};

struct Medians {
    double graphMs;
    double floorMs;
};

/// Every frame finished before the next is begun, the graph and the floor taking turns frame by frame, so that
/// whatever else the machine is doing slows both alike.
Medians finishedFrames(Scene& scene) {
    std::vector<double> graphMs, floorMs;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        scene.show(true);
        const double throughGraph = millisecondsOf([&] {
            scene.swarm.move();
            scene.runtime.tick();
            scene.runtime.display().drawOffscreen();
        });

        scene.show(false);
        scene.floor->quads = scene.swarm.quads();
        const double prepared = millisecondsOf([&] { scene.runtime.display().drawOffscreen(); });

        if (frame < 0) continue;
        graphMs.push_back(throughGraph);
        floorMs.push_back(prepared);
    }
    return {percentile(graphMs, 50), percentile(floorMs, 50)};
}

/// Frames issued back to back as a game issues them, so that the driver may rasterise one while the next is made.
/// The graph and the floor take turns run by run; a run's figure is its time, finished at its end, over its frames.
/// `drawFrame` draws one frame and `finish` waits for all drawn.
template <class DrawFrame, class Finish>
Medians sustainedFrames(Scene& scene, DrawFrame&& drawFrame, Finish&& finish) {
    std::vector<double> graphMs, floorMs;
    std::vector<std::vector<Quad>> prepared(kRunFrames);
    for (int run = -1; run < kRuns; ++run) {
        scene.show(true);
        const double throughGraph = millisecondsOf([&] {
            for (int frame = 0; frame < kRunFrames; ++frame) {
                scene.swarm.move();
                scene.runtime.tick();
                drawFrame();
            }
            finish();
        });

        scene.show(false);
        for (auto& quads : prepared) {
            scene.swarm.move();
            quads = scene.swarm.quads();
        }
        const double fromPrepared = millisecondsOf([&] {
            for (auto& quads : prepared) {
                scene.floor->quads.swap(quads);
                drawFrame();
            }
            finish();
        });

        if (run < 0) continue;
        graphMs.push_back(throughGraph / kRunFrames);
        floorMs.push_back(fromPrepared / kRunFrames);
    }
    return {percentile(graphMs, 50), percentile(floorMs, 50)};
}

/// Null without a display, or when the window is not of the peer's size.
std::optional<Medians> windowFrames(const std::string& resources) {
    std::string error;
    const auto window = Window::open("Sprite benchmark", error);
    if (!window) {
        std::fprintf(stderr, "benchmark: no window, so no window figures: %s\n", error.c_str());
        return std::nullopt;
    }
    const PixelSize size = window->pixelSize();
    if (size != PixelSize{kPeerWidth, kPeerHeight}) {
        std::fprintf(stderr, "benchmark: the window is %dx%d, not %dx%d, so no window figures\n", size.width,
                     size.height, kPeerWidth, kPeerHeight);
        return std::nullopt;
    }
    Scene scene(resources, size);
    Display& display = scene.runtime.display();
    return sustainedFrames(
        scene,
        [&] {
            display.drawToWindow(size.width, size.height);
            window->present();
        },
        [&] { display.finishDrawing(); });
}

}  // namespace

Json sprites() {
    const TemporaryFolder resources;
    Medians finished{};
    Medians sustained{};
    {
        Scene scene(resources.path(), {kPeerWidth, kPeerHeight});
        Display& display = scene.runtime.display();
        finished = finishedFrames(scene);
        sustained = sustainedFrames(
            scene, [&] { display.issueOffscreen(); }, [&] { display.finishDrawing(); });
    }
    // The window's context is the current one while it lives, so it comes after the offscreen one is gone.
    const std::optional<Medians> windowed = windowFrames(resources.path());
    const auto orNull = [&](double Medians::*figure) { return windowed ? Json(*windowed.*figure) : Json(); };
    return Json::Object{{"ms", finished.graphMs},
                        {"floorMs", finished.floorMs},
                        {"sustainedMs", sustained.graphMs},
                        {"sustainedFloorMs", sustained.floorMs},
                        {"windowMs", orNull(&Medians::graphMs)},
                        {"windowFloorMs", orNull(&Medians::floorMs)}};
}

}  // namespace romp::benchmark
