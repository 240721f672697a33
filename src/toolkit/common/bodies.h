#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Body.h"
#include "toolkit/AnyRef.h"

namespace romp {

/// A convex polygon in an object's own coordinates, as a flat list x1, y1, x2, y2, ...
using Vertices = std::vector<double>;

struct BodyShape {
    Vertices shape;
    std::optional<double> friction;  ///< In place of the body's.
    std::optional<Filter> filter;
};

/// A body of several polygons. On a first build its material wins over the call's.
struct BodyData {
    std::vector<BodyShape> shapes;
    std::optional<double> density;
    std::optional<double> friction;
    std::optional<double> bounce;
};

/// What `addPhBody` remembers with a body in order to rebuild it alike.
struct BodyRecipe {
    std::optional<BodyData> bodyData;
    std::optional<Vertices> bodyShape;
    std::optional<double> bodyRadius;
    Filter mfilter;
    double density = 0.9;
    double friction = 1;
    double bounce = 0.3;
    bool fixRot = true;
    bool fixRotTouched = true;
    bool sensor = false;
    double physicsScX = 1;
    double physicsScY = 1;
};

namespace common {

/// What is absent takes the recipe's default on a first build, and stays as it was on a rebuild.
struct BodyParams {
    ObjRef obj;
    /// The first shape given counts; with none the body is the object's own rectangle.
    std::optional<BodyData> bodyData;
    std::optional<Vertices> bodyShape;  ///< An empty list also means the object's own rectangle.
    std::optional<double> bodyRadius;
    bool isStatic = false;  ///< Chosen anew by every call.
    std::optional<bool> isSensor;
    std::optional<Filter> filter;
    std::optional<double> density;
    std::optional<double> friction;
    std::optional<double> bounce;
    std::optional<double> linDamp;  ///< 1
    std::optional<double> angDamp;  ///< 0.1
    std::optional<bool> fixRot;
    std::optional<bool> fixRotTouched;  ///< Fixed rotation while it is dragged.
    /// Factors for the coordinates of `bodyData`; `scale` wins.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
};

/// Builds the object's body, or rebuilds it with its motion kept and its joints lost. Null for a removed object.
Body* addPhBody(const BodyParams& p);

void removeAndClearPhBody(const ObjRef& obj);

std::vector<Point> toPoints(const Vertices& vertices);

}  // namespace common
}  // namespace romp
