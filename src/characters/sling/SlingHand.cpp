/*
 * Builds the fingers after the sling's fork, in the same group, and switches both together.
 */
#include "characters/sling/SlingHand.h"

#include "characters/rigs/RigArt.h"
#include "characters/rigs/RigLayout.h"
#include "platform/display/Group.h"

namespace romp {

SlingHand::SlingHand(Posture& posture, const Ref<Group>& group, const HandSpec& spec, const RigArt& art)
    : Hand(HandType::Sling, group), slingObject(posture, group, spec.toolAt), fingers_(group->addGroup()) {
    art.addAll(*fingers_, spec.pieces);
}

void SlingHand::show() {
    Hand::show();
    fingers_->isVisible = true;
    slingObject.show();
}

// `Hand::hide` is not called, because the sling hides the hand's group itself once the fork has
// faded.
void SlingHand::hide() {
    fingers_->isVisible = false;
    slingObject.hide();
}

}  // namespace romp
