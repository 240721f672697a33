#pragma once

#include <memory>
#include <optional>

#include "platform/core/Ref.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Geometry.h"
#include "platform/display/Owned.h"

namespace romp {

class DisplayObject;
class Group;
class Posture;
class Rectangle;
class SoundsTable;

/// What a launcher shares with the sling that draws it.
struct SlingAim {
    static constexpr double kMinForce = 2;
    static constexpr double kMaxForce = 7;

    double curAngle = 0;  ///< degrees above the horizontal
    double curForce = kMinForce;
    /// As of the last `SlingObject::update`.
    double prevAngle = 0;
    double prevForce = kMinForce;
    bool activateTouch = false;  ///< false while the arms move by themselves
};

/// The slingshot as the player sees it: the fork in the right hand, two bands to the pulling left hand, the stone in
/// the pouch and the dashed aim line. It belongs to the sling hand of a posture, and starts hidden.
class SlingObject {
public:
    /// `handRight` is the sling hand's own group, and `at` the fork's place in it.
    SlingObject(Posture& posture, Ref<Group> handRight, Point at);
    SlingObject(const SlingObject&) = delete;
    SlingObject& operator=(const SlingObject&) = delete;

    /// Set by the launcher and by its stone, which own them. Without a launcher nothing is drawn.
    std::weak_ptr<SlingAim> launcher;
    std::weak_ptr<SoundsTable> stoneSounds;

    void show();
    /// Fades the fork out, and then hides the hand.
    void hide();
    const Ref<Group>& fork() const { return fork_.ref(); }
    bool shown() const { return shown_; }

    /// Redraws bands, stone and aim line if anything moved. The level calls it every tick while the hero aims.
    void update(int frameCount);

    /// Empties the pouch, and answers where the stone lay in the coordinates of the group that it flies in.
    Point onLaunch(const Group& stoneParent);
    void onReload();
    /// Fades the aim line back in after a shot.
    void restoreAimLine();

private:
    void attachPouch();
    void redraw(const SlingAim& aim, int frameCount);
    void makeLines();
    void orderLines();
    void stretchSound(bool stretching);
    void setMarksVisible(bool visible);

    Posture& posture_;
    Ref<Group> handRight_;
    Owned<Group> fork_;
    Ref<DisplayObject> markF_, markB_, ballMark_, rock_;
    Ref<Rectangle> backBand_, frontBand_;
    Ref<Group> aimLine_;
    std::optional<double> prevBandLength_;
    double prevPull_ = 0;  ///< the pulling forearm's rotation at the last update
    bool shown_ = false;
};

}  // namespace romp
