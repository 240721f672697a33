#pragma once

#include <optional>

#include "platform/core/Lifetime.h"
#include "shell/ShellContext.h"
#include "shell/ShellScene.h"
#include "shell/home/ParentsButton.h"
#include "shell/home/PlayButton.h"
#include "shell/home/UnlockSequence.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {

class AdultCheck;

/// The title screen. Play works as soon as its button has faded in; all else waits until the logo has landed.
class HomeScene : public ShellScene {
public:
    /// Without a `lock`, the parents' page stays shut while the gate is on.
    HomeScene(const ShellContext& shell, AdultCheck* lock, Ref<Group> view);

    bool backFunction(bool fromDevice) override;
    bool getAllowCreateMoreAppsIcon() const override { return touchesEnabled(); }
    bool getAllowMoreAppsIcon() const override { return touchesEnabled(); }

private:
    enum class State { Arriving, Open, Leaving };

    void onShow(ScenePhase phase) override;
    void onHide(ScenePhase phase) override;
    bool touchesEnabled() const { return state_ == State::Open; }

    void addBackground();
    void addLogo();
    void addButtons();
    void addBetaLabel();
    void landLogo();
    void onLogoLanded();

    void onPlayTapped();
    void startPlaying();
    void onParentsTapped();
    void onLockResult(bool passed);
    void alphaMoreAppsIcon(double alpha);
    /// Closes the screen to touches for the rest of the visit.
    void beginLeaving();

    ShellContext shell_;
    AdultCheck* lock_;
    SoundsTable sounds_;
    State state_ = State::Arriving;
    Ref<DisplayObject> logo_;
    std::optional<ParentsButton> parentsButton_;
    std::optional<PlayButton> playButton_;
    Ref<DisplayObject> cornerPlayButton_;
    std::optional<UnlockSequence> unlockSequence_;
    Lifetime lifetime_;
};

}  // namespace romp
