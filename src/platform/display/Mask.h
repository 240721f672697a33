#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace romp {

class Runtime;
class Texture;

/// A grey picture that shows an object where it is white. One full-size pixel is one unit under either art set.
/// Several objects may share one: `object->setMask(std::make_shared<Mask>(runtime, path))`.
/// A missing or damaged file logs one error line and hides nothing.
class Mask {
public:
    Mask(Runtime& runtime, const std::string& path);

    /// Whether the mask is more white than black at a point counted from its centre.
    bool isOpenAt(Point point) const;

    Bounds bounds() const { return bounds_; }
    Texture* texture() const { return texture_.get(); }

private:
    Ref<Texture> texture_;
    Bounds bounds_;
};

}  // namespace romp
