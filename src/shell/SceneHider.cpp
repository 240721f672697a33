/*
 * Animates one cover object's alpha, out to reveal the scene and in to hide it, both in the same
 * transition slot. The siblings are switched off only once the cover's fade-in has ended, so they
 * do not vanish in plain sight.
 */
#include "shell/SceneHider.h"

#include "toolkit/common.h"

namespace romp {
namespace {

constexpr int kFadeSlot = 1;

}  // namespace

SceneHider::SceneHider(SceneHiderParams params) : params_(std::move(params)) {
    params_.obj->myName = params_.name;
    common::addDummyTouchTap(params_.obj);
}

void SceneHider::showAll() const {
    const auto& cover = params_.obj;
    common::gradualAlpha({.obj = cover,
                          .v1 = 0,
                          .dur = params_.fadeDur,
                          .del = 1,
                          .transIndex = kFadeSlot,
                          .start = params_.onStartShowCustom,
                          .func = [cover] { common::removeTouchListener(cover); }});
}

void SceneHider::hideAll(Callback after) const {
    const auto& cover = params_.obj;
    // Holds the cover and the callback by value, because it runs after `hideAll` has returned. The
    // cover must still have a parent then.
    const auto hideSiblings = [cover, after = std::move(after)] {
        for (const auto& sibling : cover->parent()->children())
            sibling->isVisible = sibling == cover;
        // The cover is already at alpha 1, so this fade serves as a short timer for `after`.
        common::gradualAlpha({.obj = cover, .v1 = 1, .dur = 1, .del = 5, .transIndex = kFadeSlot, .start = after});
    };
    common::gradualAlpha(
        {.obj = cover, .v1 = 1, .dur = params_.fadeDur, .transIndex = kFadeSlot, .func = hideSiblings});
}

}  // namespace romp
