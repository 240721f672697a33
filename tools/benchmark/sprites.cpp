#include "benchmark/sprites.h"

#include <stdexcept>

#include "benchmark/measure.h"
#include "platform/Backend.h"
#include "platform/Runtime.h"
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

}  // namespace

Json sprites() {
    const TemporaryFolder resources;
    Runtime runtime({.device = {.pixelWidth = 1024, .pixelHeight = 768}, .folders = {.resources = resources.path()}});
    const auto layer = runtime.stage().addGroup();
    Swarm swarm(*layer);
    const auto floor = runtime.stage().add<PreparedQuads>();

    // The two take turns, so that whatever else the machine is doing slows both alike.
    std::vector<double> graphMs, floorMs;
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        layer->isVisible = true;
        floor->isVisible = false;
        const double throughGraph = millisecondsOf([&] {
            swarm.move();
            runtime.tick();
            runtime.display().drawOffscreen();
        });

        layer->isVisible = false;
        floor->isVisible = true;
        floor->quads = swarm.quads();
        const double prepared = millisecondsOf([&] { runtime.display().drawOffscreen(); });

        if (frame < 0) continue;
        graphMs.push_back(throughGraph);
        floorMs.push_back(prepared);
    }
    return Json::Object{{"ms", percentile(graphMs, 50)}, {"floorMs", percentile(floorMs, 50)}};
}

}  // namespace romp::benchmark
