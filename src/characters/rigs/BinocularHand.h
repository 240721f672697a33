#pragma once

#include <array>

#include "characters/rigs/Hand.h"

namespace romp {

class DisplayObject;
class RigArt;
struct HandSpec;

/// The captain's hand with the spyglass, whose three tubes slide out of each other.
class BinocularHand : public Hand {
public:
    BinocularHand(Ref<Group> group, const HandSpec& spec, const RigArt& art);

    void openBinocular(Callback onDone = {});
    /// Slides the tubes together and fades them away.
    void closeBinocular(Callback onDone = {});
    /// Leaves the spyglass closed and whole for the next time.
    void hide() override;

private:
    void slide(int tube, double y, double ms, double delayMs, Callback onDone = {});
    void stopTweens();

    Ref<Group> binocular_;
    std::array<Ref<DisplayObject>, 3> tubes_;
};

}  // namespace romp
