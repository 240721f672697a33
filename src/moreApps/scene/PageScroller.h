#pragma once

#include "toolkit/controls/SimpleDrag.h"

namespace romp {

/// Lets a finger drag a page up and down between two heights, and flings the page on when it lets go, by 20 times the
/// drag's step in the last frame; after a frame with no move, the finger rested and the page stays.
class PageScroller {
public:
    PageScroller(const Ref<Group>& page, double yMin, double yMax);
    PageScroller(const PageScroller&) = delete;
    PageScroller& operator=(const PageScroller&) = delete;
    /// A drag in progress ends as a release.
    ~PageScroller();

private:
    void keepSteps();
    void fling();

    Ref<Group> page_;
    SimpleDrag drag_;
    double step_ = 0;      ///< The latest move's in this frame; 0 while none came.
    double lastStep_ = 0;  ///< Of the last frame; 0 when the finger rested in it.
    Subscription frames_;
};

}  // namespace romp
