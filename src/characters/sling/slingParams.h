#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "characters/characterTypes.h"
#include "platform/physics/Body.h"
#include "toolkit/AnyRef.h"

namespace romp {

/// Decides on the sounds of a phase: all of them, those of the sling alone, or none.
enum class TargetType { Coconuts, GemRocks, Generic };

struct TargetParams {
    ObjRef target{};
    Fixture params{};  ///< used only when the target has no body yet
    /// Whatever the level wants to hear of when the falling target meets it, such as a posture's `group`.
    std::vector<Ref<DisplayObject>> collisionObjects{};
    /// Where it returns to after a fall; by default where it is now.
    std::optional<double> initX{};
    std::optional<double> initY{};
    std::optional<double> initRot{};
    double fadeOutDelay = 10;                 ///< ms for which it lies before it fades
    bool keepVisibleWhenTouchGround = false;  ///< when dead it stays where it fell
    bool keepTransitionsOnDestroy = false;

    Callback targetHitCompleteFunc{};        ///< it starts to fall
    Callback targetHitGroundCompleteFunc{};  ///< it has landed, or fallen for a second
    Callback targetFadeOutCompleteFunc{};    ///< it has faded out and been moved away
    std::function<void(DisplayObject& other)> collisionObjectCompleteFunc{};
};

struct BallParams {
    ObjRef ball{};
    Fixture params{};  ///< used only when the stone has no body yet
    Callback onLaunch{};
    Callback onReset{};  ///< it is out of sight again
};

/// What has made the sling ready.
enum class LoadedFrom { Start, Reload };

struct LauncherParams {
    std::optional<Side> side{};
    GroupRef groupToUse{};  ///< takes the touch area; the posture's parent when absent
    double touchAreaOffsetY = 0;
    double touchAreaYScaleRatio = 1;
    /// In the posture; read only when it gets its first highlight.
    double highlightX = 100;
    double highlightY = -640;

    std::function<void(LoadedFrom from)> onLoad{};
    Callback onTouchBegan{};
    Callback onFrameStart{};   ///< the sling is in the hand: call `SlingObject::update` every tick from now on
    Callback onTakeInitPos{};  ///< it takes touches again after a shot
};

enum class DestroyMethod { AtOnce, FadeOut };

struct SlingDestroyParams {
    DestroyMethod method = DestroyMethod::AtOnce;
    bool excludeGround = false;  ///< the ground also serves the next phase
};

}  // namespace romp
