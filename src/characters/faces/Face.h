#pragma once

#include <optional>
#include <variant>

#include "characters/faces/Expression.h"
#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;

/// Where an eye is made to look; always ahead.
enum class Gaze { Up, Mid, Down };

struct GlanceParams {
    std::optional<Gaze> forceY{};         ///< absent for a glance at random
    std::optional<double> recallDelay{};  ///< ms until the eye wanders again
};

/// How far an iris goes along one axis when that is drawn anew at every look.
enum class RandomLook { Max, Med };

/// Where a front native's irises go, from the centre of the eye.
struct IrisPlace {
    using Axis = std::variant<double, RandomLook>;
    Axis x;
    Axis y;
};

/// A front native's look. With neither `lookAt` nor `irisAt` it goes somewhere at random.
struct LookParams {
    static constexpr IrisPlace kNeutral{0.0, 0.0};
    static constexpr IrisPlace kUp{0.0, -13.0};

    double del = 1;
    std::optional<Expression> expr{};       ///< put on at the first look
    std::weak_ptr<DisplayObject> lookAt{};  ///< followed for as long as it is on display
    std::optional<IrisPlace> irisAt{};
    bool singleCall = false;  ///< looks once instead of again and again
    bool quickMove = false;
    std::optional<double> totalTime{};  ///< ms from the first look to the end of the looking
    Callback onComplete{};              ///< after the single look, or at the end of `totalTime`
};

/// The face of one posture, which owns it. This base is the face that never changes, as the heroes' front heads; each
/// other kind answers the calls that it has the parts for.
class Face {
public:
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    virtual ~Face() = default;

    virtual void setExpression(Expression, const ExprParams&) {}
    /// One glance now, and more at random until `stopAnimIris`.
    virtual void animIris(const GlanceParams&) {}
    virtual void stopAnimIris() {}

    /// The front natives' two eyes.
    virtual void lookAnim(const LookParams&) {}
    virtual void cancelLookTimers() {}
    /// A native's fright at a slingshot stone.
    virtual void onBallLaunch(const Ref<DisplayObject>&) {}
    /// The granny's hair in the cave.
    virtual void setHairBurned(bool) {}
};

}  // namespace romp
