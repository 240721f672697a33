#pragma once

#include <optional>

#include "platform/display/Group.h"

namespace romp {

struct HighlightParams {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> sc;
};

/// A cloud of stars that marks what to touch. It starts hidden.
class Highlight {
public:
    explicit Highlight(Group& parent, const HighlightParams& params = {});

    const Ref<DisplayObject>& emitter() const { return emitter_; }
    bool shown() const { return shown_; }

    /// Fades in, unless it is already shown at that scale.
    void show(const HighlightParams& params = {});
    /// `force` blanks it at once even when it is not shown, and leaves `shown` as it is.
    void hide(bool instant = false, bool force = false);

private:
    Ref<DisplayObject> emitter_;
    double defSc_;
    double normalSc_;
    bool shown_ = false;
};

}  // namespace romp
