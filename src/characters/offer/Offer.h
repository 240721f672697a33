#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "toolkit/common/bodies.h"
#include "toolkit/common/ordering.h"
#include "toolkit/controls/ValidRegion.h"

namespace romp {

class Character;
class Drag;
class Posture;
class Shadow;

/// How an object sits in the hand.
struct HoldParams {
    bool inFront = false;  ///< of the hand
    double rot = 0;
    double offX = 0;
    double offY = 0;
};

/// Where an object goes when the player takes it.
struct OfferTouchParams {
    GroupRef group{};
    bool toBack = false;
    ObjRef objReference{};
    common::Reorder type = common::Reorder::Bef;
    std::optional<double> initRot{};  ///< by default as it lay in the hand
    double targetRot = 0;
    std::vector<ValidRegion> valRegs{};  ///< where it belongs; see `Offer::validPos`
};

struct OfferParams {
    ObjRef ground{};           ///< its y is where a dropped object lands; needed with `touchParams`
    Shadow* shadow = nullptr;  ///< follows the dropped object; it must last as long as the offer
    HoldParams holdParams{};
    std::optional<OfferTouchParams> touchParams{};   ///< absent for an object that is only held
    std::optional<common::BodyParams> bodyParams{};  ///< leave `obj` out; absent to use the object's own body
    bool forceInit = false;                          ///< prepares it again, as after the character has turned

    Callback onTouchBegan{};
    Callback onMoved{};
    /// Answer it with `offerDestroy` when the object is placed, else with `offerDrop`.
    std::function<void(bool firstPlacement)> onRelease{};
};

/// An object that a character holds out for the player to drag away. The level keeps one for each such object; it must
/// not outlive the character. Until `offerInit` has succeeded the other operations do nothing.
class Offer {
public:
    /// The object's tween slots.
    static constexpr int alphaTransIndex = 1;
    static constexpr int moveXTransIndex = 2;
    static constexpr int moveYTransIndex = 3;
    static constexpr int rotTransIndex = 4;
    static constexpr int scTransIndex = 5;

    explicit Offer(Ref<DisplayObject> obj);
    Offer(const Offer&) = delete;
    Offer& operator=(const Offer&) = delete;
    ~Offer();

    /// Prepares the object for the posture that shows now, and answers whether it is ready. An object that is already
    /// prepared stays as it is.
    bool offerInit(Character& character, OfferParams params = {});
    /// Fades the object in, in the raised right hand.
    void offerStart(Callback onComplete = {});
    /// Fades it out wherever it is, and frees the hand.
    void offerHide(Callback onComplete = {});
    /// Lets a released object fall and fade. `offerStart` and `offerHide` call its completion off.
    void offerDrop(Callback onComplete = {});
    /// Takes drag, body and tweens from the object, which stays where it is.
    void offerDestroy();

    const Ref<DisplayObject>& obj() const { return obj_; }
    bool initializedForOffer() const { return posture_ != nullptr; }
    /// The one of the `valRegs` that holds the dragged or released object, counted from 1; 0 for none.
    int validPos() const;

private:
    bool accepts(const OfferParams& params) const;
    void makeDraggable();
    void putInHand();
    void raiseArm();
    void takeFromHand();
    void pollDrop(const Callback& onComplete);
    void stopDropping();
    void stopDragging();
    bool isInHand() const;

    struct Drop {
        int polls = 0;
        bool touchedGround = false;
        bool hasThudded = false;
    };

    Ref<DisplayObject> obj_;
    Posture* posture_ = nullptr;
    OfferParams params_;
    double normalScaleForOffer_ = 1;
    Ref<Drag> drag_;
    Drop drop_;
    Timer dropPoll_;
    Lifetime raising_;  ///< of the arm's turn, whose tween belongs to the posture
};

/// Gives an arm that an offer holds back to the reactions and, unless `skipIdle`, starts an idle.
void freeOfferHand(Posture& posture, bool skipIdle = false);

}  // namespace romp
