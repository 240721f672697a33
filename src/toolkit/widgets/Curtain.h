#pragma once

#include <optional>

#include "platform/core/Cue.h"
#include "platform/display/Shapes.h"
#include "toolkit/AnyRef.h"

namespace romp {

struct CurtainFade {
    bool instant = false;  ///< Neither callback runs.
    std::optional<double> delay;
    double dur = 500;
    Callback onStart;  ///< Never inside the call.
    Callback onComplete;
};

/// Covers the screen while a level rearranges itself, and swallows touches unless it is wholly transparent, as it is
/// at first.
class Curtain : public Rectangle {
public:
    explicit Curtain(Runtime& runtime, Color color = Color::grey(0));

    /// The fade's callbacks run only while the returned handle is held; a fade that follows replaces it.
    [[nodiscard]] Cue show(CurtainFade fade) { return fadeTo(0, std::move(fade)); }
    [[nodiscard]] Cue hide(CurtainFade fade) { return fadeTo(1, std::move(fade)); }
    /// For a fade with no callbacks, or whose callbacks are guarded by their owner's own `Lifetime`.
    void showContent(const CurtainFade& fade = {}) { fadeFreely(0, fade); }
    void hideContent(const CurtainFade& fade = {}) { fadeFreely(1, fade); }

private:
    Cue fadeTo(double endAlpha, CurtainFade fade);
    void fadeFreely(double endAlpha, const CurtainFade& fade);
};

namespace common {

Ref<Curtain> createHideCurtain(const GroupRef& insertTo, Color color = Color::grey(0));

}  // namespace common
}  // namespace romp
