/*
 * Switches between the hands of an arm by hiding the current one before showing the next.
 * `curHand_` is null exactly while `hands_` is empty, and a forced type makes `set` leave the
 * choice alone.
 */
#include "characters/rigs/Hand.h"

#include "platform/display/Group.h"

namespace romp {

Hand::Hand(HandType type, Ref<Group> group) : type(type), group(std::move(group)) {}

void Hand::show() {
    group->isVisible = true;
}

void Hand::hide() {
    group->isVisible = false;
}

void Hands::add(std::unique_ptr<Hand> hand) {
    hand->group->isVisible = hands_.empty();
    if (hands_.empty()) curHand_ = hand.get();
    hands_.push_back(std::move(hand));
}

// The answer may be of another type than asked for: the forced hand or the default one.
Hand* Hands::set(HandType type) {
    if (!forceHandType_) show(type);
    return curHand_;
}

void Hands::force(HandType type) {
    if (!find(type)) return;
    forceHandType_ = type;
    show(type);
}

void Hands::release(bool apply) {
    forceHandType_.reset();
    if (apply) show(HandType::Default);
}

Hand* Hands::find(HandType type) const {
    for (const auto& hand : hands_) {
        if (hand->type == type) return hand.get();
    }
    return nullptr;
}

void Hands::show(HandType type) {
    if (hands_.empty()) return;
    Hand* const found = find(type);
    Hand* const choice = found ? found : hands_.front().get();
    // Keeps a repeated request from running `hide`, which would close an open spyglass.
    if (choice == curHand_) return;
    curHand_->hide();
    curHand_ = choice;
    choice->show();
}

}  // namespace romp
