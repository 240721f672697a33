#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace romp {

class DisplayObject;
class Group;
class VideoPlayer;
struct Screen;

/// A window over the whole scene in which a remote film loops until it is closed. A spinner turns while it loads.
class TrailerWindow {
public:
    TrailerWindow(Group& parent, const Screen& screen, const std::string& link);
    TrailerWindow(const TrailerWindow&) = delete;
    TrailerWindow& operator=(const TrailerWindow&) = delete;
    ~TrailerWindow();

    bool isOpen() const { return isOpen_; }
    void close();
    /// Leaves the window standing.
    void destroyFilm();

private:
    void addCloseButton();
    void addSpinner();
    void open();
    void onFilmLoaded();

    Ref<Group> group_;
    Ref<DisplayObject> curtain_;
    Ref<DisplayObject> frame_;
    Ref<Group> closeButton_;
    Ref<DisplayObject> spinner_;
    Ref<VideoPlayer> film_;
    double scale_;
    bool isOpen_ = true;
};

}  // namespace romp
