#pragma once

#include "platform/display/Group.h"

namespace romp {

class Toolkit;
struct FeaturedChoice;

/// The featured app's icon and caption on a plate, which slides into the bottom left corner. It lies on the stage,
/// above the scenes, and starts hidden.
class CornerIcon {
public:
    static constexpr Size kPictureSize{220, 220};

    /// It takes touches while it rests and `isAllowed` answers true.
    CornerIcon(Toolkit& toolkit, const Ref<DisplayObject>& picture, const FeaturedChoice& choice,
               std::function<bool()> isAllowed, Callback onTap);
    CornerIcon(const CornerIcon&) = delete;
    CornerIcon& operator=(const CornerIcon&) = delete;
    ~CornerIcon() { group_->removeSelf(); }

    void slideIn() { slideTo(finalY_); }
    void slideOut() { slideTo(hideY_); }
    void fadeTo(double alpha);
    void stopTouch();

private:
    void layOut(const Ref<DisplayObject>& picture, const FeaturedChoice& choice);
    void slideTo(double y);

    Ref<Group> group_;
    double finalY_;
    double hideY_;
};

}  // namespace romp
