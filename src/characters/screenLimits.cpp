/*
 * Compares a character's x in content coordinates with the sides of the visible area, to tell
 * which side it nears or where it must walk back to.
 */
#include "characters/screenLimits.h"

#include "characters/Character.h"
#include "platform/Runtime.h"
#include "platform/display/Display.h"

namespace romp {
namespace {

constexpr double kInsideMargin = 50;

}  // namespace

std::optional<Side> isCharApproachingScreenLimit(const Character& character, ScreenLimitParams params) {
    const Posture& posture = character.getActive();
    const Bounds screen = character.runtime().display().visibleArea();
    const double x = posture.group->localToContent().x;
    // A front posture without stepX has heading 0 and so approaches neither side.
    const double heading = params.stepX.value_or(posture.side == Side::Front ? 0 : posture.sign);
    const bool approaching =
        (heading < 0 && x < screen.xMin + params.limit) || (heading > 0 && x > screen.xMax - params.limit);
    if (!approaching) return std::nullopt;
    return x < screen.centre().x ? Side::Left : Side::Right;
}

std::optional<double> pointInsideScreenLimit(const Character& character) {
    const Group& group = *character.getActive().group;
    const Bounds screen = character.runtime().display().visibleArea();
    const double x = group.localToContent().x;
    const double inside = std::clamp(x, screen.xMin + kInsideMargin, screen.xMax - kInsideMargin);
    if (inside == x) return std::nullopt;
    // The correction is found in content units and added to the x in the parent: at 10 with xMin
    // 0, it adds 40.
    return group.x + inside - x;
}

}  // namespace romp
