#pragma once

#include "graphics/Shadow.h"
#include "levels/digging/Beach.h"
#include "platform/core/Cue.h"
#include "platform/display/Owned.h"

namespace romp::digging {

/// The slingshot in the crown of the tied palm.
class HangingSlingshot {
public:
    HangingSlingshot(Beach& beach, Point at);

    /// It falls, perhaps on the dufus's head, lies for a moment and flies into the inventory.
    void drop(Callback onCollected);

private:
    void onCollision(DisplayObject& other);
    void watchFall();
    void collect();

    Beach& beach_;
    Ref<DisplayObject> ground_;
    Owned<Group> group_;
    Ref<DisplayObject> tautBand_;
    Ref<DisplayObject> slackBand_;
    Shadow shadow_;
    Callback onCollected_;
    Timer watch_;
    int fallingTicks_ = 0;
    int lyingTicks_ = 0;
    bool hasLanded_ = false;
    bool isLying_ = false;
    bool hasHitDufus_ = false;
    Cue flight_;
};

}  // namespace romp::digging
