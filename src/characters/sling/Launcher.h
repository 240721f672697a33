#pragma once

#include <map>

#include "characters/animation/Animation.h"
#include "characters/sling/SlingObject.h"
#include "characters/sling/slingParams.h"
#include "graphics/Highlight.h"
#include "platform/core/Lifetime.h"

namespace romp {

class Character;
class Sling;

/// The hero at the slingshot: turns the player's drag into an angle and a force, fires on release and reloads. Owned by
/// `Sling`.
class Launcher {
public:
    Launcher(Sling& sling, CharacterType hero);
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;
    ~Launcher();

    const SlingAim& aim() const { return *aim_; }
    /// To the top angle and the least force.
    void resetAim();

    void start(Character& hero, const LauncherParams& params);
    void stopSlingshot(PostureCallback onComplete);
    /// Lets go of the hero, who stays as he or she is.
    void destroySlingshot();

private:
    struct Finger {
        int id;
        Point anchor;  ///< from where the next move is measured
    };

    void onRaised();
    void addTouchArea();
    void touched(const TouchEvent& event);
    void setForce(double dx);
    void setAngle(double dy);
    void fire();
    void reload(double bodyRotation);
    void onReloaded();
    /// Takes no more touches, and calls off whatever was to follow.
    void disarm();
    void showHighlight();
    void hideHighlight();

    Sling& sling_;
    const double minAngle_;
    const double maxAngle_;
    const Ref<SlingAim> aim_ = std::make_shared<SlingAim>();
    Posture* posture_ = nullptr;  ///< null while there is no launcher
    LauncherParams params_;
    double pullRotation_ = 0;   ///< where the pulling arm is, or is turning to
    bool isRecoiling_ = false;  ///< from the shot to the end of the reload
    Ref<DisplayObject> touchArea_;
    std::optional<Finger> finger_;
    std::map<const Posture*, Highlight> highlights_;
    Lifetime armed_;
};

}  // namespace romp
