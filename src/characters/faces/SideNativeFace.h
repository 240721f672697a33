#pragma once

#include "characters/faces/Face.h"
#include "characters/faces/NativeEye.h"
#include "platform/display/DisplayObject.h"

namespace romp {

class Character;

/// The face of a native in profile: calm or screaming, with one eye that glances, darts in alarm or spins.
class SideNativeFace : public Face {
public:
    SideNativeFace(Character& character, Group& headGr, const SideNativeHeadLayout& layout, const RigArt& art);

    /// `Dizzy` ends the glances, and every other face starts them again.
    void setExpression(Expression expression, const ExprParams& params) override;
    void animIris(const GlanceParams& params) override;
    void stopAnimIris() override;
    void onBallLaunch(const Ref<DisplayObject>& ball) override;

private:
    void countAlarmedGlance();

    Character& character_;
    Ref<DisplayObject> neutral_;
    Ref<DisplayObject> scream_;
    NativeEye eye_;
    bool isGlancing_ = false;
    bool screamsAtStone_ = false;  ///< such a scream wears off; that of an attack stays
    int alarmedGlances_ = 0;
};

}  // namespace romp
