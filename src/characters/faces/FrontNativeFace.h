#pragma once

#include <vector>

#include "characters/faces/Face.h"
#include "characters/faces/NativeEye.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Owned.h"

namespace romp {

/// The face of a native who looks at the player: six mouths, and two eyes that look about, follow a thing or spin.
class FrontNativeFace : public Face {
public:
    FrontNativeFace(Group& headGr, const FrontNativeHeadLayout& layout, const RigArt& art);

    /// Every face but the default one ends the looking.
    void setExpression(Expression expression, const ExprParams& params) override;
    void lookAnim(const LookParams& params) override;
    void cancelLookTimers() override;
    void onBallLaunch(const Ref<DisplayObject>& ball) override;

private:
    void scheduleLook(const LookParams& params);
    void look(LookParams params);
    Point irisTarget(const LookParams& params) const;

    Owned<DisplayObject> head_;  ///< holds the look timers
    NativeEye eyeL_;
    NativeEye eyeR_;
    std::vector<std::pair<Expression, Ref<DisplayObject>>> mouths_;
};

}  // namespace romp
