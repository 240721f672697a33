#pragma once

#include "toolkit/controls/SimpleDrag.h"

namespace romp {

/// Lets a finger drag a page up and down between two heights, and flings the page on when it lets go, by 20 times the
/// drag's step as it stood at the last frame. A step that stands unchanged at two frames in a row is taken for a finger
/// at rest, and is forgotten.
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
    double step_ = 0;      ///< The latest move's.
    double lastStep_ = 0;  ///< As it stood at the last frame; 0 once it stood so at two frames in a row.
    Subscription frames_;
};

}  // namespace romp
