#pragma once

#include "characters/Character.h"

namespace romp::digging {

class BeachCamera;

/// The close-up of the captain looking through his spyglass.
class Spyglass {
public:
    Spyglass(Character& captain, BeachCamera& camera) : captain_(captain), camera_(camera) {}

    void binocularZoom(Side side, double dur, Callback onComplete);
    /// Once a frame. The close-up blocks all touches, so it also ends when something takes the captain away from it.
    void update();

private:
    void finish();

    Character& captain_;
    BeachCamera& camera_;
    Posture* looking_ = nullptr;
    Timer look_;
};

}  // namespace romp::digging
