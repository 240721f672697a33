#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/characterTypes.h"
#include "platform/core/Ref.h"

namespace romp {

class Group;

/// One of the hands that an arm can show. A hand that holds a tool adds to its showing and hiding.
class Hand {
public:
    Hand(HandType type, Ref<Group> group);
    virtual ~Hand() = default;

    virtual void show();
    virtual void hide();

    const HandType type;
    const Ref<Group> group;
};

/// The hands of one arm, of which one shows at a time. The first is the default.
class Hands {
public:
    void add(std::unique_ptr<Hand> hand);

    /// Shows the hand of that type, or the default one when there is none. A forced hand stays.
    Hand* set(HandType type);
    /// Shows that hand and keeps it until `release`; an arm without such a hand is left alone.
    void force(HandType type);
    /// Ends the forcing; with `apply` the default hand returns at once, else with the next animation.
    void release(bool apply);

    /// Null on an arm without hands.
    Hand* curHand() const { return curHand_; }
    std::optional<HandType> forceHandType() const { return forceHandType_; }
    Hand* find(HandType type) const;

private:
    void show(HandType type);

    std::vector<std::unique_ptr<Hand>> hands_;
    Hand* curHand_ = nullptr;
    std::optional<HandType> forceHandType_;
};

}  // namespace romp
