#pragma once

#include <array>

#include "levels/bridge/Stage.h"
#include "levels/bridge/layout.h"
#include "platform/display/Sprite.h"
#include "toolkit/sounds/SoundsTable.h"

namespace romp {
class Posture;
}

namespace romp::bridge {

/// The pirate the birds aim at, as the birds see it.
struct Target {
    const Posture& posture;
    const PirateRow& row;
    bool rising = false;
};

/// The birds of the chasm: they come from the right, bobbing, at the height where the balloon is or is about to be.
/// A bird that meets the balloon squawks, recoils and flies on.
class Birds {
public:
    explicit Birds(Stage& stage);
    Birds(const Birds&) = delete;
    Birds& operator=(const Birds&) = delete;
    ~Birds();

    bool isFlying() const { return flying_; }
    Sprite& bird(int index) const { return *birds_.at(index).sprite; }

    void start(const CrossingRow& crossing, const Target& target);
    void stop();
    /// Once a tick while they fly. Birds that leave the screen come round again, given a pirate to aim at.
    void move(const Target* target);
    /// The bird that hit the balloon.
    void frighten(DisplayObject& bird);
    /// At a landing they fly on, harmless.
    void makeHarmless();

private:
    struct Bird {
        Owned<Sprite> sprite;
        bool isScared = false;
        int velocity = 0;
        double midY = 0;
        ChannelInfo flap;
    };

    void place(Bird& bird, const Target& target);
    void moveUpDown(Bird& bird);
    void stopFlap(Bird& bird);
    double screenX(const Bird& bird) const;

    Stage& stage_;
    std::array<Bird, kMostBirds> birds_;
    Owned<Emitter> feathers_;
    bool flying_ = false;
    int active_ = 0;
    int baseSpeed_ = 0;
};

}  // namespace romp::bridge
