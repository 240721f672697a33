#pragma once

#include "characters/rigs/Hand.h"
#include "characters/sling/SlingObject.h"

namespace romp {

class RigArt;
struct HandSpec;

/// The hand that holds the slingshot: fingers over its grip. The sling fades in and out where other hands just appear.
class SlingHand : public Hand {
public:
    SlingHand(Posture& posture, const Ref<Group>& group, const HandSpec& spec, const RigArt& art);

    void show() override;
    void hide() override;

    SlingObject slingObject;

private:
    Ref<Group> fingers_;
};

}  // namespace romp
