/*
 * Puts the ship together from two groups with the same origin, one for the part under water and
 * one for the rest, and rocks both alike. What is added to `top_` later is drawn in front, so the
 * constructor goes from the sails over the hull and the ripples to the plank. `sails_` and
 * `plank_` are kept as marks, between which and their neighbours other objects are slipped in
 * later. `flag_` is kept for the anchor chain's callback, which removes it.
 */
#include "levels/fishing/Ship.h"

#include "levels/fishing/FishingContext.h"
#include "levels/fishing/layout.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

struct Picture {
    std::string_view file;
    Size size;
    Point at;
};

constexpr Picture kSails{"ship_sails.png", {1590, 2028}, {45, -1485}};
// Placed by their centres, the halves overlap slightly: the left one ends at -680 + 731 = 51, the
// right one begins at 751 - 703.5 = 47.5.
constexpr Picture kHull[] = {
    {"ship_body_left.png", {1462, 1786}, {-680, -1082}},
    {"ship_body_right.png", {1407, 1691}, {751, -1035}},
};
constexpr Point kKeel{260, 0};
constexpr Point kPlank{110, -405};
constexpr Point kMastTop{45, -2495};
constexpr Point kFlag{385, -2580};

struct Ripple {
    double x;
    double xScale;
};

constexpr Ripple kRipples[] = {{20, kWaveScale}, {1073, 0.53}};
constexpr double kRippleY = -185;
constexpr Color kRippleTint = Color::bytes(206, 252, 247);

struct Bob {
    double degrees;
    double rise;
    int startValue;
};

constexpr Bob kShipBob{0.5, 7, 1};
/// Against the ship's, so that the ripples seem to belong to the water.
constexpr Bob kRippleBob{0.35, 2.1, 2};

Ref<Image> addPicture(Group& parent, const Picture& picture) {
    auto image = parent.add<Image>(resource(picture.file), picture.size.width, picture.size.height);
    image->setPosition(picture.at);
    return image;
}

// The object must be in its place before this is called, since the rise is counted from its
// present y: a ship at 1050 moves between 1043 and 1057. Unlike durations keep the roll and the
// rise from falling into one rhythm.
void startBobbing(DisplayObject& object, const Bob& bob) {
    common::rotateLoop({.obj = object,
                        .v1 = -bob.degrees,
                        .v2 = bob.degrees,
                        .dur = 2500,
                        .transIndex = common::rotTransIndex,
                        .startValue = bob.startValue});
    common::moveYLoop({.obj = object,
                       .v1 = object.y - bob.rise,
                       .v2 = object.y + bob.rise,
                       .dur = 2000,
                       .transIndex = common::moveYTransIndex,
                       .startValue = bob.startValue});
}

}  // namespace

Ship::Ship(FishingContext& context, Group& world)
    : bottom_(world.addGroup(kShipOrigin)), top_(world.addGroup(kShipOrigin)) {
    context.mainSheet.createSingleObj(*bottom_, "ship_bot", kKeel)->alpha = 0.5;

    addRigging(context.propsSheet);
    for (const Picture& half : kHull) {
        addPicture(*top_, half);
    }
    addRipples(context.wavesSheet);
    // The callback holds `this`, so the ship must stay at one address for as long as the chain may
    // call it.
    chain_.emplace(context, *top_, [this] { flag_->removeSelf(); });
    plank_ = context.mainSheet.createSingleObj(*top_, "fishing_plank", kPlank);

    // Both groups get the same values at the same moment; otherwise the keel would drift against
    // the hull.
    startBobbing(*bottom_, kShipBob);
    startBobbing(*top_, kShipBob);
}

void Ship::addRigging(const Sheet& props) {
    sails_ = addPicture(*top_, kSails);

    const auto pillar = props.createSingleObj(*top_, "pilar", kMastTop);
    // The pillar stands on `kMastTop` and grows upward from there, right at the top of the sails,
    // which is -1485 - 1014 = -2499.
    pillar->anchorY = 1;
    pillar->scale(1, 1.7);

    const auto flag = props.createSprite(*top_, "flag", kFlag);
    flag->myName = "flag";
    flag->setSequence("animateFlag");
    flag->scale(2.5);
    flag->play();
    flag_ = flag;
}

void Ship::addRipples(const Sheet& waves) {
    for (const Ripple& place : kRipples) {
        const auto ripple = waves.createSprite(*top_, "ripple", {place.x, kRippleY});
        ripple->scale(place.xScale, kWaveScale);
        ripple->fill = kRippleTint;
        ripple->play();
        // The ripples already rock with `top_`, so this takes back only a part: of a rise of 7
        // about 4.9 is left.
        startBobbing(*ripple, kRippleBob);
    }
}

// The place is looked up on each call, because every insertion shifts those above it. With A
// already in front of the sails, adding B gives sails, B, A.
void Ship::putOnDeck(const Ref<DisplayObject>& object) const {
    top_->insert(top_->placeOf(*sails_) + 1, object);
}

void Ship::putOnPlank(const Ref<DisplayObject>& object) const {
    top_->insert(top_->placeOf(*plank_) + 1, object);
}

void Ship::dropAnchor() {
    if (!chain_->isDown()) chain_->toggle(AnchorChain::Direction::Down);
}

}  // namespace romp::fishing
