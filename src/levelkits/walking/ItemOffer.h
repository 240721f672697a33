#pragma once

#include "characters/offer/Offer.h"
#include "graphics/Shadow.h"
#include "levelkits/walking/StationStage.h"
#include "platform/display/Owned.h"
#include "platform/physics/Body.h"

namespace romp {

/// A character holding out an item for the player to drag to its place. One that is let go of elsewhere falls, fades
/// and is offered again.
class ItemOffer {
public:
    enum class State { Idle, WalkingToOffer, Offering, Touched, Dropping, Placing };

    struct Hooks {
        /// The player has taken the item from the hand.
        Callback onTaken;
        /// Whether the item, just released, is where it belongs; `isInRegion` tells that for one with drop regions.
        std::function<bool()> fits;
        /// It has lost its drag and its body, and is the station's to move.
        Callback onPlaced;
        Callback offerAgain;
        /// It was let go of in the wrong place, and falls.
        Callback onMissed;
    };

    /// The unseen floor that catches what is dropped.
    struct Ground {
        /// The middle of its top edge.
        Point top;
        /// Its width, in screen widths.
        double screens;
        double height;
        Filter filter;
    };

    ItemOffer(StationStage& stage, Walker& holder, const Ground& ground, Hooks hooks);

    State state() const { return state_; }
    bool isInRegion() const { return offer_->validPos() > 0; }
    /// The player may leave only while the item is neither on its way nor under a finger.
    bool holdsPlayer() const {
        return state_ == State::WalkingToOffer || state_ == State::Touched || state_ == State::Placing;
    }

    /// The holder sets off for where he will offer.
    void approach() { state_ = State::WalkingToOffer; }
    /// He is there, and faces the right way. The ground and the callbacks are filled in, and a shadow if there is none.
    /// `onInHand` comes once the item has faded in, unless it is gone by then.
    void holdOut(const Ref<DisplayObject>& item, double scale, OfferParams params, Callback onInHand = {});
    /// Puts away whatever is held out or falling.
    void withdraw();
    /// The placed item has settled.
    void finish() { state_ = State::Idle; }
    /// Moves the ground's top edge, for what is dropped from now on.
    void setGroundY(double groundY) { ground_->y = groundY; }

private:
    void release();

    StationStage& stage_;
    Walker& holder_;
    const Hooks hooks_;
    const Owned<DisplayObject> ground_;
    std::optional<Shadow> shadow_;
    std::optional<Offer> offer_;
    const Posture* curCharSide_ = nullptr;  ///< for which `offer_` is prepared
    State state_ = State::Idle;
};

}  // namespace romp
