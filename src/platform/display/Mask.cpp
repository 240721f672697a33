/*
 * Loads a grey picture and tells whether a point falls on its light part.
 */
#include "platform/display/Mask.h"

#include "platform/Runtime.h"
#include "platform/display/Display.h"
#include "platform/display/render/Texture.h"
#include "platform/display/render/TextureCache.h"

namespace romp {

Mask::Mask(Runtime& runtime, const std::string& path) {
    Picture picture = runtime.display().textures().load(path);
    texture_ = std::move(picture.texture);
    bounds_ = Bounds::centred(picture.fullSize);
}

bool Mask::isOpenAt(Point point) const {
    if (!texture_ || texture_->pixels().empty()) return true;
    if (!bounds_.contains(point)) return false;

    const Bitmap& pixels = texture_->pixels();
    // Gives fractions of the mask's sides: with a width of 100, x = -50 becomes 0 and x = 50
    // becomes 1, which `index` clamps to the last column.
    const Point at = Transform::onto(bounds_).inverse().apply(point);
    const auto index = [](double fraction, int count) {
        return std::clamp(static_cast<int>(fraction * count), 0, count - 1);
    };
    return pixels.at(index(at.x, pixels.width()), index(at.y, pixels.height())).g > 127;
}

}  // namespace romp
