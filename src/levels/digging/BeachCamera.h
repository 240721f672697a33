#pragma once

#include "characters/Posture.h"
#include "game/LevelContext.h"
#include "game/View.h"
#include "toolkit/Screen.h"

namespace romp::digging {

/// The camera's layers, from front to back.
enum class Layer { Foreground = 1, Characters, Ship, Sea, Sand };

/// Follows the captain, rests on stations and zooms in for short scenes, during which it keeps touches from the level.
class BeachCamera {
public:
    static constexpr double kForegroundParallax = 1.5;

    BeachCamera(LevelContext& level, double beachLength);

    Group& layer(Layer layer) const { return view_.layer(static_cast<int>(layer)); }

    /// Zooms out and shows the posture at once.
    void jumpTo(const Posture& posture);
    void panTo(double x);
    /// Takes a walker up once he has reached the middle of the screen in the direction that he faces.
    void catchUpWith(const Posture& walker);

    /// False near the ends of the beach, where the view stops.
    bool canCentreOn(double x) const;

    void zoomOnCaptain(double x);
    void zoomOnDufus(double x);
    /// Returns to what was shown before the zoom. Does nothing without one.
    void zoomOut();
    bool isZoomed() const { return previousFocus_ != nullptr; }

    void blockTouches() { disableTouchBut_->isHitTestable = true; }
    bool blocksTouches() const { return disableTouchBut_->isHitTestable; }

private:
    struct Zoom;

    void zoomIn(const Zoom& zoom, double x);
    void cutTo(const Zoom& zoom, Ref<CameraFocus> focus);

    const Screen& screen_;
    const double beachLength_;
    View view_;
    Ref<DisplayObject> disableTouchBut_;
    Ref<CameraFocus> previousFocus_;
};

}  // namespace romp::digging
