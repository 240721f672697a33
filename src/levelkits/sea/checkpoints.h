#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Cue.h"
#include "platform/display/Group.h"

namespace romp {

class BombHandler;
class Curtain;
class FishSwarm;
class SeaObject;
class Ship;
struct Screen;

/// The camera x that shows the object at the centre of the view, or at its left or right edge.
enum class CamPos { Center, Left, Right };
double camToObject(const Screen& screen, const DisplayObject& obj, CamPos pos, const Group& neutralLayer);

struct BackToCheckPointParams {
    Ship& ship;
    BombHandler& bombHandler;
    const std::vector<std::unique_ptr<SeaObject>>& objects;
    Curtain& curtain;
    const Group& neutralLayer;
    const Screen& screen;
    std::function<void(double x, bool snap)> camToPoint;
    Callback fishReset;
    /// Lets the camera move on.
    Callback startCamera;
    double delay = 0;
    Callback onHideCustom;
    Callback onShowCustom;
};

/// Behind the curtain, puts the ship, its bombs, the fish and the course near and behind the last checkpoint passed
/// back as they were, and brings the camera there.
void seaLevelBackToCheckPoint(BackToCheckPointParams params);
/// The same, with its callbacks, which `params` hand on to the curtain, tied to `owner`.
void seaLevelBackToCheckPoint(BackToCheckPointParams params, Cue& owner);

}  // namespace romp
