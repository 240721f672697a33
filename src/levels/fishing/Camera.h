#pragma once

#include "game/View.h"

namespace romp::fishing {

struct FishingContext;

struct ZoomParams {
    /// Cuts to the fishing view instead of gliding there.
    bool instant = false;
    double delayMs = 0;
};

/// The level's view and its framings. It starts above the masthead and glides down to the whole ship.
class Camera {
public:
    explicit Camera(FishingContext& context);

    /// The one layer, which holds ship and sea.
    Group& world() const { return view_.layer(1); }
    double scale() const { return view_.group()->xScale; }

    /// Invites a cast on arrival. Answers false, having done nothing, when that view already shows.
    bool zoomToFishingView(ZoomParams params = {});
    /// Back from `followFishUp`, at its pace.
    void glideToFishingView();
    void followFishUp();
    void cutToDufusHead();
    void closeInOnBottle(Callback onArrival);
    /// Spares drawing the world once something covers it for good.
    void hide() { view_.group()->isVisible = false; }

private:
    void cutTo(double scale, double focusY);
    void zoom(double scale, double ms, double delayMs, Callback onStart, Callback onArrival);
    void onFishingView();

    FishingContext& context_;
    View view_;
};

}  // namespace romp::fishing
