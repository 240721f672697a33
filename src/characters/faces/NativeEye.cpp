/*
 * Draws a native's eye in a scaled group of its own and swaps the plain iris for a turning one
 * while he is dizzy.
 */
#include "characters/faces/NativeEye.h"

#include "characters/rigs/RigArt.h"
#include "platform/display/Group.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr int kSpinSlot = 1;
constexpr double kSpinDegrees = 14400;
constexpr double kSpinMs = 30000;

}  // namespace

NativeEye::NativeEye(Group& head, const NativeEyeLayout& layout, const RigArt& art) : group_(head.addGroup(layout.at)) {
    group_->scale(layout.scale);
    group_->isVisible = layout.shown;
    art.add(*group_, layout.white);
    iris_ = art.add(*group_, layout.iris);
    irisDizzy_ = art.add(*group_, layout.irisDizzy);
}

void NativeEye::setDizzy(bool dizzy) {
    iris_->isVisible = !dizzy;
    irisDizzy_->isVisible = dizzy;
    if (dizzy) {
        spin();
    } else {
        // Without this the hidden iris would go on turning, since spin restarts itself.
        irisDizzy_->transitions.cancel(kSpinSlot);
    }
}

// Adds 40 full turns in 30 seconds and then calls itself, so the turning goes on until setDizzy
// cancels the slot.
void NativeEye::spin() {
    common::rotateObj({.obj = irisDizzy_,
                       .v1 = irisDizzy_->rotation + kSpinDegrees,
                       .dur = kSpinMs,
                       .transIndex = kSpinSlot,
                       .func = [this] { spin(); }});
}

}  // namespace romp
