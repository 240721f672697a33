/*
 * Hangs the spyglass as a group of three tubes in the hand's group and animates it by sliding the
 * middle and the wide tube along y, while the first stays put. Closing ends with the group faded
 * out, so opening and hiding both go through `stopTweens`, which makes it opaque again.
 */
#include "characters/rigs/BinocularHand.h"

#include "characters/rigs/RigArt.h"
#include "characters/rigs/RigLayout.h"
#include "platform/display/Group.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

constexpr double kScale = 1.2;
constexpr double kTubeOverlap = 5;
constexpr int kMiddleTube = 1;
constexpr int kWideTube = 2;
constexpr int kSlot = 1;

}  // namespace

BinocularHand::BinocularHand(Ref<Group> group, const HandSpec& spec, const RigArt& art)
    : Hand(HandType::Binocular, std::move(group)), binocular_(this->group->addGroup(spec.toolAt)) {
    binocular_->rotation = 90;
    binocular_->scale(kScale);
    for (size_t i = 0; i < tubes_.size(); ++i) {
        tubes_[i] = art.add(*binocular_, {"bino_piece" + std::to_string(i + 1), {0.5, 0}});
    }
    art.addAll(*this->group, spec.pieces);
    // The pieces were added after the spyglass and lie over it, so this must follow `addAll`.
    if (spec.toolAbove) binocular_->toFront();
}

void BinocularHand::openBinocular(Callback onDone) {
    stopTweens();
    // With a scaled tube height of 40, the middle tube moves to 35 and the wide one to 70.
    const double reach = tubes_[kMiddleTube]->height() * tubes_[kMiddleTube]->yScale - kTubeOverlap;
    slide(kMiddleTube, reach, 240, 70);
    // Ends last, at 460 ms against 310 ms, so it carries `onDone`.
    slide(kWideTube, 2 * reach, 390, 70, std::move(onDone));
}

void BinocularHand::closeBinocular(Callback onDone) {
    // Starts later than the wide tube and ends last, at 550 ms, after the fade is over at 320 ms.
    slide(kMiddleTube, 0, 300, 250, std::move(onDone));
    slide(kWideTube, 0, 300, 0);
    common::gradualAlpha({.obj = binocular_, .v1 = 0, .dur = 120, .del = 200, .transIndex = kSlot});
}

void BinocularHand::hide() {
    Hand::hide();
    stopTweens();
    // Cancelled slides can leave the tubes halfway, so they are put back after the tweens stop.
    for (const auto& tube : tubes_) {
        tube->y = 0;
    }
}

void BinocularHand::slide(int tube, double y, double ms, double delayMs, Callback onDone) {
    common::moveXY({.obj = tubes_[tube],
                    .y = y,
                    .dur = ms,
                    .del = delayMs,
                    .ease = easing::inQuad,
                    .transIndex = kSlot,
                    .func = std::move(onDone)});
}

void BinocularHand::stopTweens() {
    binocular_->transitions.cancelAll();
    binocular_->alpha = 1;
    for (const auto& tube : tubes_) {
        tube->transitions.cancelAll();
    }
}

}  // namespace romp
