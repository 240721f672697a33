#pragma once

#include "platform/display/Group.h"
#include "shell/SceneId.h"
#include "toolkit/common/touchFeedback.h"

namespace romp {

class NavigationSounds;
class Toolkit;

/// The button in the top left corner, above every scene. On the screens it leads home. In a level it needs two presses,
/// so that a stray finger does not end the game: the first makes it pulse, the second leaves. The navigator owns it.
class BackButton {
public:
    enum class Icon { Arrow, Home, HomeShadow, HomeNoCircle };
    static constexpr double iconAlphaForGame = 0.75;

    BackButton(Toolkit& toolkit, NavigationSounds& sounds, Callback onTap, Callback onLeaveGame);
    BackButton(const BackButton&) = delete;
    BackButton& operator=(const BackButton&) = delete;
    ~BackButton();

    /// Places the button and picks its icon for the scene that is coming in.
    void dressFor(SceneId scene);
    void setBackIconX();
    void setVisible(bool visible, Icon which = Icon::Arrow);
    /// Does nothing while it pulses.
    void fadeTo(double alpha);

    void enable(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isPressable() const { return enabled_ && group_->isVisible; }

    /// A tap or the device's back key in a level.
    void pressInGame(bool fromDevice);

private:
    enum class State { Resting, Armed, Leaving };

    bool onTouch(const TouchEvent& event);
    void armBackButton();
    void leaveGame();

    Toolkit& toolkit_;
    NavigationSounds& sounds_;
    Callback onLeaveGame_;
    Ref<Group> group_;
    common::TouchFeedback press_;
    common::TouchFeedback quickPress_;
    State state_ = State::Resting;
    bool enabled_ = false;
    bool isInGame_ = false;
    double normalX_ = 0;
    double deviceBackLastTouch_ = -HUGE_VAL;
};

}  // namespace romp
