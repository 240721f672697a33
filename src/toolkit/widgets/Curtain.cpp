/*
 * Fades one rectangle over the whole screen by its alpha. The guarded path arms the callbacks on a
 * `Cue` and then joins the unguarded one. Both use a single transition slot, which an instant
 * change cancels first, or a running fade would overwrite the alpha just set.
 */
#include "toolkit/widgets/Curtain.h"

#include "toolkit/Screen.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr double kOverhang = 10;
constexpr int kFadeSlot = 1;

}  // namespace

Curtain::Curtain(Runtime& runtime, Color color) : Rectangle(runtime, 0, 0, 0, 0) {
    const Screen screen(runtime);
    setPosition(screen.centre());
    size = {screen.screenW + kOverhang, screen.screenH + kOverhang};
    fill = color;
    alpha = 0;
    onTouch(common::swallow);
    onTap(common::swallow);
}

Cue Curtain::fadeTo(double endAlpha, CurtainFade fade) {
    Cue cue;
    // An empty callback stays empty, so that `fadeFreely` can still tell whether there is a start
    // to report.
    if (fade.onStart) fade.onStart = cue.arm(std::move(fade.onStart));
    if (fade.onComplete) fade.onComplete = cue.arm(std::move(fade.onComplete));
    fadeFreely(endAlpha, fade);
    return cue;
}

void Curtain::fadeFreely(double endAlpha, const CurtainFade& fade) {
    if (fade.instant) {
        transitions.cancel(kFadeSlot);
        alpha = endAlpha;
        return;
    }
    // A start callback raises a delay of 0 to 1 ms, while one of 300 stays as it is.
    const double leastDelayMs = fade.onStart ? 1 : 0;
    common::gradualAlpha({.obj = this,
                          .v1 = endAlpha,
                          .dur = fade.dur,
                          .del = std::max(fade.delay.value_or(0), leastDelayMs),
                          .transIndex = kFadeSlot,
                          .start = fade.onStart,
                          .func = fade.onComplete});
}

Ref<Curtain> common::createHideCurtain(const GroupRef& insertTo, Color color) {
    return insertTo->add<Curtain>(color);
}

}  // namespace romp
