#pragma once

#include <optional>

#include "toolkit/AnyRef.h"

namespace romp {

class ScrollablePage;

struct ScrollArrowParams {
    /// All but Prev turn to the next page; the last two also colour the arrow.
    enum class Type { Prev, Next, Petrol, Black };

    Type type = Type::Prev;
    double x = 0;
    double y = 0;
    double scale = 1;
    double rot = 0;
    std::weak_ptr<ScrollablePage> page;
    std::function<bool()> tapCondition;
    std::function<void(const TouchEvent&)> additionalTouchBegan;
    std::function<void(const TouchEvent&)> additionalTouchMoved;
    std::function<void(const TouchEvent&)> additionalTouchEnd;
    Callback tapAction;
};

struct ShowHideParams {
    std::optional<bool> enabled;
    bool mode = false;  ///< True shows.
    bool instant = false;
};

/// A button that turns a pager by one page.
class ScrollArrow : public Group {
public:
    ScrollArrow(Runtime& runtime, ScrollArrowParams params);

    void enable(bool enabled) { enabled_ = enabled; }
    /// Takes off the pressed tint and lets go of the touch.
    void reset();
    void showHide(const ShowHideParams& p);

protected:
    void onRemoved() override;

private:
    bool isAllowed() const;
    bool handleTouch(const TouchEvent& event);
    bool handleTap();

    ScrollArrowParams params_;
    Ref<DisplayObject> image_;
    Color initColor_;
    Color touchColor_;
    bool enabled_ = true;
    std::optional<double> prevTouchMs_;
};

namespace common {

Ref<ScrollArrow> createScrollArrow(const GroupRef& insertTo, ScrollArrowParams params);

}  // namespace common
}  // namespace romp
