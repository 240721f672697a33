#pragma once

#include <optional>
#include <string>

#include "platform/display/Text.h"
#include "toolkit/AnyRef.h"

namespace romp {

struct ToastParams {
    enum class ShowType { Fade, Slide };

    std::string text;
    double sizeOffset = 0;  ///< Added to the font size.
    Font font;
    double xScale = 1;  ///< Of the balloon alone.
    double yScale = 1;
    std::optional<double> x;  ///< The screen's centre.
    bool atLeftEdge = false;  ///< In place of `x`.
    double xOffset = 0;
    std::optional<double> showY;  ///< At the top edge.
    std::optional<double> hideY;  ///< Just above the screen.
    ShowType showType = ShowType::Fade;
    double animDur = 400;
    std::optional<double> timeOut;  ///< How long it stays; 2000 ms.
};

/// A balloon with a message that appears at the top of the screen and leaves again by itself.
class ToastMessage : public Group {
public:
    ToastMessage(Runtime& runtime, const ToastParams& p);

    /// Ignored until the last message has wholly left.
    void show(std::optional<std::string> text = {});
    void hide(std::optional<double> delay = {});

    bool shown() const { return shown_; }
    Text& textObject() const { return *textObject_; }

private:
    Ref<Text> textObject_;
    bool slides_;
    double animDur_;
    std::optional<double> timeOut_;
    double showY_ = 0;
    double hideY_ = 0;
    bool shown_ = false;
};

namespace common {

Ref<ToastMessage> createToastMessage(const GroupRef& insertTo, const ToastParams& p = {});

}  // namespace common
}  // namespace romp
