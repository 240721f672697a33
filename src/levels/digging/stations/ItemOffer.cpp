/*
 * Lets the captain hold an item out for the player to drag, and decides on release what becomes of
 * it. If the fits() hook agrees, the offer ends and onPlaced() takes over; otherwise the item
 * drops and offerAgain() is handed on to bring it back.
 */
#include "levels/digging/stations/ItemOffer.h"

namespace romp::digging {
namespace {

constexpr double kGroundScreens = 1.4;
constexpr double kGroundThickness = 100;
constexpr Point kShadowScale{0.7, 0.4};
constexpr int kScoffOdds = 4;
constexpr double kScoffDelayMs = 600;

}  // namespace

ItemOffer::ItemOffer(Beach& beach, double centerX, Filter groundFilter, Hooks hooks)
    : beach_(beach),
      hooks_(std::move(hooks)),
      ground_(addBarrier(*beach.backGroup, {centerX, kDropGroundY},
                         {kGroundScreens * beach.screen.screenW, kGroundThickness}, groundFilter)) {}

void ItemOffer::holdOut(const Ref<DisplayObject>& item, double scale, OfferParams params, Callback onInHand) {
    state_ = State::Offering;
    // Offering the same item again keeps its offer and its scale; only a new item gets a fresh
    // offer.
    if (!offer_ || offer_->obj() != item) {
        offer_.emplace(item);
        // The flight into the inventory has left it tiny.
        item->xScale = item->yScale = scale;
    }
    if (!params.shadow) {
        if (!shadow_)
            shadow_.emplace(
                ShadowParams{.shadow = beach_.props.createShadow(beach_.charLayer, kShadowScale), .obj = item});
        params.shadow = &*shadow_;
    }
    params.shadow->setShadowGroundY(ground_->y);
    params.ground = ground_;

    Walker& captain = beach_.crew.captain;
    // True when the captain shows another side than at the last offer, for example after he has
    // turned from left to right.
    params.forceInit = std::exchange(curCharSide_, &captain.shown()) != &captain.shown();
    params.onTouchBegan = [this] {
        state_ = State::Touched;
        hooks_.onTaken();
    };
    params.onRelease = [this](bool) { release(); };
    offer_->offerInit(captain.character, std::move(params));
    offer_->offerStart([this, onInHand] {
        // The player may have taken the item, or the offer may have been withdrawn, before it was
        // in hand; the callback is then dropped.
        if (state_ == State::Offering) call(onInHand);
    });
}

void ItemOffer::release() {
    if (hooks_.fits()) {
        state_ = State::Placing;
        offer_->offerDestroy();
        return hooks_.onPlaced();
    }
    state_ = State::Dropping;
    beach_.crew.dufusMayScoff(kScoffOdds, kScoffDelayMs);
    offer_->offerDrop(hooks_.offerAgain);
}

void ItemOffer::withdraw() {
    state_ = State::Idle;
    offer_->offerHide();
}

}  // namespace romp::digging
