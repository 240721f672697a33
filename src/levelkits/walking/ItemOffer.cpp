/*
 * Takes an item from the holder's hand through drag, release and either placing or falling.
 * `holdOut` prepares the offer and starts it, its callbacks move `state_` on, and `release` lets
 * the `fits` hook choose between the two ends. `holdOut` has to come before `withdraw` or
 * `isInRegion`, which use `offer_` without a check.
 */
#include "levelkits/walking/ItemOffer.h"

#include "game/LevelContext.h"
#include "levelkits/walking/invisibles.h"
#include "toolkit/Toolkit.h"

namespace romp {
namespace {

constexpr Point kShadowScale{0.7, 0.4};

}  // namespace

ItemOffer::ItemOffer(StationStage& stage, Walker& holder, const Ground& ground, Hooks hooks)
    : stage_(stage),
      holder_(holder),
      hooks_(std::move(hooks)),
      ground_(addBarrier(stage.backGroup, ground.top,
                         {ground.screens * stage.level.toolkit.screen.screenW, ground.height}, ground.filter)) {
    ground_->myName = "dropGround";
}

void ItemOffer::holdOut(const Ref<DisplayObject>& item, double scale, OfferParams params, Callback onInHand) {
    state_ = State::Offering;
    // The same item offered again keeps its `Offer`, and its scale is left alone.
    if (!offer_ || offer_->obj() != item) {
        offer_.emplace(item);
        // The flight into the inventory has left it tiny.
        item->xScale = item->yScale = scale;
    }
    if (!params.shadow) {
        if (!shadow_) {
            const auto shadow = stage_.picture(stage_.charLayer, "shadow", {});
            shadow->blendMode = BlendMode::Multiply;
            shadow->scale(kShadowScale.x, kShadowScale.y);
            shadow_.emplace(ShadowParams{.shadow = shadow, .obj = item});
        }
        params.shadow = &*shadow_;
    }
    params.shadow->setShadowGroundY(ground_->y);
    params.ground = ground_.ref();

    // `exchange` stores the present posture and hands back the one before, so this is true on the
    // first call, when that is null, and after a change of posture.
    params.forceInit = std::exchange(curCharSide_, &holder_.shown()) != &holder_.shown();
    params.onTouchBegan = [this] {
        state_ = State::Touched;
        hooks_.onTaken();
    };
    params.onRelease = [this](bool) { release(); };
    offer_->offerInit(holder_.character, std::move(params));
    offer_->offerStart([this, onInHand] {
        // A touch or `withdraw` during the fade has changed the state, and `onInHand` is then
        // skipped.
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
    call(hooks_.onMissed);
    offer_->offerDrop(hooks_.offerAgain);
}

void ItemOffer::withdraw() {
    state_ = State::Idle;
    offer_->offerHide();
}

}  // namespace romp
