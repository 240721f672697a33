#pragma once

#include "platform/core/Ref.h"
#include "platform/display/Geometry.h"

namespace romp {

class DisplayObject;
class Group;

/// The home screen's big button. It pulses and wobbles until it is tapped, once, and then makes a quarter turn.
class PlayButton {
public:
    struct Events {
        Callback onTapped;
        Callback onTurned;
    };

    PlayButton(Group& parent, Point place, Events events);
    PlayButton(const PlayButton&) = delete;
    PlayButton& operator=(const PlayButton&) = delete;

    /// The button takes touches once it has faded in.
    void fadeIn();
    void disable();

    /// The button's picture, without any behaviour.
    static Ref<DisplayObject> addPicture(Group& parent, Point place);

private:
    void pulse();
    void onTap();

    Ref<DisplayObject> image_;
    Events events_;
    bool enabled_ = false;
};

}  // namespace romp
