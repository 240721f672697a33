/*
 * Builds physics bodies and rebuilds them from what earlier calls asked for. Settings are merged
 * into a `BodyRecipe` that is shared from the old body to the new one, while damping, velocity and
 * activity are read from the old body itself. The merged recipe and the chosen shape kind then
 * become fixtures, and the motion is put back on the finished body.
 */
#include "toolkit/common/bodies.h"

#include "platform/Runtime.h"
#include "platform/physics/Physics.h"
#include "toolkit/common/mOut.h"

namespace romp::common {
namespace {

/// What lives in the body itself and is carried over to its successor.
struct Motion {
    // The defaults here serve a first build, when there is no old body to read.
    double linDamp = 1;
    double angDamp = 0.1;
    Point linearVelocity;
    double angularVelocity = 0;
    bool isActive = true;
};

Motion motionOf(const Body* body) {
    if (!body) return {};
    return {body->linearDamping(), body->angularDamping(), body->linearVelocity(), body->angularVelocity(),
            body->isActive()};
}

template <class T>
void takeIfGiven(T& value, const std::optional<T>& given) {
    if (given) value = *given;
}

void takeSettings(BodyRecipe& recipe, const BodyParams& p, bool isFirstBuild) {
    takeIfGiven(recipe.mfilter, p.filter);
    takeIfGiven(recipe.density, p.density);
    takeIfGiven(recipe.friction, p.friction);
    takeIfGiven(recipe.bounce, p.bounce);
    takeIfGiven(recipe.fixRot, p.fixRot);
    takeIfGiven(recipe.fixRotTouched, p.fixRotTouched);
    takeIfGiven(recipe.sensor, p.isSensor);
    // On a first build the scales are taken only along with `bodyData`; a rebuild takes them
    // regardless, as the recipe may already hold data.
    if (isFirstBuild && !p.bodyData) return;

    takeIfGiven(recipe.physicsScX, p.scale ? p.scale : p.xScale);
    takeIfGiven(recipe.physicsScY, p.scale ? p.scale : p.yScale);
    if (!isFirstBuild) return;
    // Runs after the call's own values so as to override them: density 2 in the call and 0.5 in
    // the data gives 0.5. A later rebuild with density 2 gives 2, because it returns above.
    takeIfGiven(recipe.density, p.bodyData->density);
    takeIfGiven(recipe.friction, p.bodyData->friction);
    takeIfGiven(recipe.bounce, p.bodyData->bounce);
}

enum class ShapeKind { Data, Polygon, Circle, OwnRectangle };

/// Stores the call's shape in the recipe, or else keeps only the first kind that the recipe has.
ShapeKind takeShape(BodyRecipe& recipe, const BodyParams& p) {
    if (p.bodyData) {
        recipe.bodyData = p.bodyData;
        return ShapeKind::Data;
    }
    if (p.bodyShape) {
        recipe.bodyShape = p.bodyShape;
        return ShapeKind::Polygon;
    }
    if (p.bodyRadius) {
        recipe.bodyRadius = p.bodyRadius;
        return ShapeKind::Circle;
    }
    // The recipe may hold several kinds from earlier calls. Data outranks a polygon, and a polygon
    // outranks a radius; the lower ones are dropped here.
    if (recipe.bodyData || recipe.bodyShape) recipe.bodyRadius.reset();
    if (recipe.bodyData) {
        recipe.bodyShape.reset();
        return ShapeKind::Data;
    }
    if (recipe.bodyShape) return ShapeKind::Polygon;
    return recipe.bodyRadius ? ShapeKind::Circle : ShapeKind::OwnRectangle;
}

std::vector<Fixture> fixturesOf(const BodyRecipe& recipe, ShapeKind kind) {
    Fixture plain{.density = recipe.density,
                  .friction = recipe.friction,
                  .bounce = recipe.bounce,
                  .filter = recipe.mfilter,
                  .isSensor = recipe.sensor};
    // An empty list leaves the polygon empty, just as for the object's own rectangle.
    if (kind == ShapeKind::Polygon) plain.polygon = toPoints(*recipe.bodyShape);
    if (kind == ShapeKind::Circle) plain.radius = recipe.bodyRadius;
    if (kind != ShapeKind::Data) return {plain};

    std::vector<Fixture> fixtures;
    for (const BodyShape& piece : recipe.bodyData->shapes) {
        // Each piece starts as a copy of the body's material and filter, so whatever the piece
        // leaves out falls back to them.
        Fixture& fixture = fixtures.emplace_back(plain);
        for (const Point vertex : toPoints(piece.shape)) {
            // Only data pieces are scaled: vertex (10, 4) with factors 2 and 1 becomes (20, 4). A
            // plain `bodyShape` or radius is used as given.
            fixture.polygon.push_back({vertex.x * recipe.physicsScX, vertex.y * recipe.physicsScY});
        }
        takeIfGiven(fixture.friction, piece.friction);
        takeIfGiven(fixture.filter, piece.filter);
    }
    return fixtures;
}

}  // namespace

Body* addPhBody(const BodyParams& p) {
    if (!p.obj) reportMissingObject("addPhBody has no obj");
    if (!isLive(p.obj)) return nullptr;

    const Body* old = p.obj->body();
    // Copied by value before `addBody` replaces the old body; `old` must not be read after that
    // call.
    const Motion motion = motionOf(old);
    // A body without a recipe starts from the defaults, yet still counts as a rebuild in
    // `takeSettings`.
    const auto recipe = old && old->recipe ? old->recipe : std::make_shared<BodyRecipe>();
    takeSettings(*recipe, p, old == nullptr);
    const ShapeKind kind = takeShape(*recipe, p);

    const BodyType type = p.isStatic ? BodyType::Static : BodyType::Dynamic;
    Body* body = p.obj->runtime().physics().addBody(*p.obj, type, fixturesOf(*recipe, kind));
    body->recipe = recipe;
    body->setFixedRotation(recipe->fixRot);
    // The call's damping wins, then the old body's, then the defaults of `Motion`.
    body->setLinearDamping(p.linDamp.value_or(motion.linDamp));
    body->setAngularDamping(p.angDamp.value_or(motion.angDamp));
    body->setLinearVelocity(motion.linearVelocity);
    body->setAngularVelocity(motion.angularVelocity);
    body->setActive(motion.isActive);
    return body;
}

void removeAndClearPhBody(const ObjRef& obj) {
    if (!obj) return reportMissingObject("removeAndClearPhBody has no obj");
    if (obj->body()) return obj->runtime().physics().removeBody(*obj);
    mOut(obj->runtime(), "WARNING: M.removeAndClearPhBody was called on an object that doesn't have physics body.");
}

std::vector<Point> toPoints(const Vertices& vertices) {
    std::vector<Point> points;
    // Comparing `i + 1` copes with an empty list and drops an unpaired last number: 1, 2, 3 gives
    // just the point (1, 2).
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        points.push_back({vertices[i], vertices[i + 1]});
    }
    return points;
}

}  // namespace romp::common
