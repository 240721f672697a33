#include "platform/physics/LiquidSystem.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Renderer.h"
#include "platform/display/render/TextureCache.h"
#include "platform/physics/Physics.h"

namespace romp {
namespace {

/// The light on the surface: the picture of each particle on the surface is laid once more behind the water, this much
/// of its radius higher and in this much white, so that a lit line runs along the top of the water and of each splash.
constexpr double kLightRise = 0.55;
constexpr double kLightWhite = 0.85;
/// The lit pictures are this much larger, so that the line runs smoother than the drops below it.
constexpr double kLightGrowth = 1.7;

Color mixed(const Color& a, const Color& b, double share) {
    return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share, a.a};
}

Color times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

LiquidSystem::LiquidSystem(Runtime& runtime, const std::string& picture, const LiquidSettings& settings)
    : DisplayObject(runtime), picture_(picture), liquid_(std::make_unique<Liquid>(settings)) {
    texture_ = runtime.display().textures().load(picture).texture;
    runtime.physics().addLiquid(*liquid_);
}

LiquidSystem::~LiquidSystem() {
    if (liquid_) runtime().physics().removeLiquid(*liquid_);
}

int LiquidSystem::addGroup(const LiquidGroup& group) {
    return isRemoved() ? 0 : runtime().physics().fillLiquid(*liquid_, group);
}

int LiquidSystem::destroyInBox(const Bounds& box) {
    return liquid_ ? liquid_->destroyInBox(box) : 0;
}

void LiquidSystem::draw(Renderer& renderer, const DrawState& state) const {
    if (!texture_ || !liquid_) return;
    const double radius = liquid_->settings().imageRadius;
    DrawState own = state;
    for (int pass = 0; pass < 2; ++pass) {
        const double rise = pass == 0 ? kLightRise * radius : 0;
        const double size = pass == 0 ? 2 * kLightGrowth * radius : 2 * radius;
        const Bounds box = Bounds::centred({size, size});
        for (int i = 0; i < liquid_->count(); ++i) {
            if (pass == 0 && !liquid_->isOpen(i)) continue;
            const Point p = liquid_->position(i);
            own.transform = state.transform * Transform::of({p.x, p.y - rise}, 0, 1, 1);
            const Color& color = liquid_->color(i);
            own.fill = times(fill, pass == 0 ? mixed(color, {1, 1, 1, 1}, kLightWhite) : color);
            renderer.drawImage(*texture_, box, own);
        }
    }
}

void LiquidSystem::onRemoved() {
    runtime().physics().removeLiquid(*liquid_);
    liquid_->destroyInBox({-1e300, -1e300, 1e300, 1e300});
    texture_.reset();
}

}  // namespace romp
