#pragma once

#include <string>

#include "platform/display/Group.h"
#include "platform/video/Video.h"

namespace romp {

class Rectangle;

/// A remote film on black over the whole screen, with a strip of controls: pause, a bar to seek on, and close. It
/// takes every touch, and removes itself when the film ends, fails or is closed.
class FullScreenFilm : public Group {
public:
    using Group::Group;

    /// Puts one in front on the stage. Removing it early does not call `onClosed`.
    static Ref<FullScreenFilm> show(Runtime& runtime, std::string url, Callback onClosed = {});

protected:
    void onRemoved() override { onClosed_ = nullptr; }

private:
    Ref<Group> addButton(const char* name, Point centre, Callback action);
    void addControls(const Bounds& strip);
    void addSeekBar(const Bounds& area);
    void refresh();
    void close();

    Callback onClosed_;
    Ref<Video> film_;
    Ref<DisplayObject> playSign_;
    Ref<DisplayObject> pauseSign_;
    Ref<Rectangle> progress_;
};

}  // namespace romp
