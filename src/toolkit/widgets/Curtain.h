#pragma once

#include <optional>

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

    void showContent(const CurtainFade& fade = {}) { fadeTo(0, fade); }
    void hideContent(const CurtainFade& fade = {}) { fadeTo(1, fade); }

private:
    void fadeTo(double endAlpha, const CurtainFade& fade);
};

namespace common {

Ref<Curtain> createHideCurtain(const GroupRef& insertTo, Color color = Color::grey(0));

}  // namespace common
}  // namespace romp
