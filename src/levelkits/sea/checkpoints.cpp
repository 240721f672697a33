/*
 * Returns a sea level to its last passed checkpoint while the curtain hides the view. The swipe is
 * cancelled and the curtain closed; once it has closed, fish, ship and bombs are reset, the course
 * is searched from its end for the checkpoint, and the objects from there on that lie near are
 * reset too. The camera then snaps into place, and the curtain opens before the camera may move
 * on. Both public functions share one helper and differ only in whether a `Cue` arms the
 * callbacks.
 */
#include "levelkits/sea/checkpoints.h"

#include "levelkits/sea/BombHandler.h"
#include "levelkits/sea/SeaObject.h"
#include "levelkits/sea/Ship.h"
#include "toolkit/Screen.h"
#include "toolkit/widgets/Curtain.h"

namespace romp {
namespace {

// The checkpoint ends up just beyond the left edge of the view.
constexpr double kBeyondLeftEdge = 30;
// Objects farther ahead keep their state: the ship has not come near them.
constexpr double kResetReachScreens = 2.5;

// A bomb that has left the untouched state counts as passed wherever it is now; anything else must
// lie strictly left of the ship.
bool isPassed(const SeaObject& object, const Ship& ship) {
    if (object.kind() == SeaKind::Bomb && object.state() != SeaState::Untouched) return true;
    return object.x() < ship.group().x;
}

}  // namespace

// Going through content coordinates lets the object and `neutralLayer` have different parents. The
// camera x is the centre of the view: with a screen 1000 wide, an object at 500 sits at the left
// edge when the camera is at 1000, and at the right edge when it is at 0.
double camToObject(const Screen& screen, const DisplayObject& obj, CamPos pos, const Group& neutralLayer) {
    const double x = neutralLayer.contentToLocal(obj.localToContent()).x;
    return pos == CamPos::Left ? x + screen.screenW / 2 : pos == CamPos::Right ? x - screen.screenW / 2 : x;
}

namespace {

/// The callback, tied to `owner` if there is one.
Callback armed(Cue* owner, Callback callback) {
    if (!owner) return callback;
    return owner->arm(std::move(callback));
}

void backToCheckPoint(BackToCheckPointParams params, Cue* owner) {
    params.ship.cancelSwipe();
    Curtain& curtain = params.curtain;
    curtain.toFront();
    // `params` is copied into the callbacks, but its reference members still point at the caller's
    // ship, objects, curtain and screen, which must outlive the curtain's animation.
    const Callback shown = armed(owner, [params] {
        call(params.startCamera);
        call(params.onShowCustom);
    });
    curtain.hideContent({.delay = params.delay,
                         .onComplete = armed(owner, [params, shown] {
                             call(params.fishReset);
                             Ship& ship = params.ship;
                             // The buckets and barrels handed out when the octopus came go back before the
                             // handler forgets which they were.
                             for (Household* household : params.bombHandler.householdPoolOnOctopusStart)
                                 household->reset();
                             // The search below compares the objects with the ship's position as
                             // it is after this reset.
                             ship.reset();
                             params.bombHandler.reset();
                             params.bombHandler.setWeaponType(Weapon::Bombs);
                             const auto& objects = params.objects;
                             size_t from = 0;
                             double cameraX = 0;
                             // Running backwards, the first match is the last checkpoint passed.
                             // It must come before the objects are reset, because it reads the
                             // bombs' states. With no match, `from` and `cameraX` stay 0, so the
                             // course is gone through from its start.
                             for (size_t i = objects.size(); i-- > 0;) {
                                 const SeaObject& object = *objects[i];
                                 if (!object.isCheckPoint() || !isPassed(object, ship)) continue;
                                 Group* layer = ship.group().parent();
                                 if (object.display() && !object.ignoresCamera()) {
                                     cameraX = camToObject(params.screen, *object.display(), CamPos::Left,
                                                           params.neutralLayer);
                                 } else if (layer) {
                                     // An object without a picture that follows the camera is
                                     // measured through a temporary empty group at its `moveX`,
                                     // removed as soon as the position is known.
                                     const auto mark = layer->addGroup({object.moveX(), 0});
                                     cameraX = camToObject(params.screen, *mark, CamPos::Left, params.neutralLayer);
                                     mark->removeSelf();
                                 }
                                 cameraX += kBeyondLeftEdge;
                                 from = i;
                                 break;
                             }
                             for (size_t i = from; i < objects.size(); ++i) {
                                 // On a screen 1000 wide, an object at x 2500 or more is left
                                 // alone.
                                 if (objects[i]->x() < kResetReachScreens * params.screen.screenW) objects[i]->reset();
                             }
                             params.camToPoint(cameraX, true);
                             params.curtain.toFront();
                             // `startCamera` and `onShowCustom` wait until the curtain has opened,
                             // while `onHideCustom` is called right after the opening is
                             // requested.
                             params.curtain.showContent({.onComplete = shown});
                             call(params.onHideCustom);
                         })});
}

}  // namespace

void seaLevelBackToCheckPoint(BackToCheckPointParams params) {
    backToCheckPoint(std::move(params), nullptr);
}

void seaLevelBackToCheckPoint(BackToCheckPointParams params, Cue& owner) {
    backToCheckPoint(std::move(params), &owner);
}

}  // namespace romp
