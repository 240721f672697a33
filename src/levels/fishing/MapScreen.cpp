/*
 * Lays out the closing picture and plays it. The constructor builds everything hidden, from the
 * backdrop forward to the map. show makes the group visible, and after a short delay the girl, the
 * two onlookers and the map start together, each with its own delays. The onlookers share their
 * code and differ only in the constants of their Onlooker.
 */
#include "levels/fishing/MapScreen.h"

#include "levels/fishing/FishingContext.h"
#include "platform/display/Image.h"
#include "toolkit/Screen.h"
#include "toolkit/common.h"

namespace romp::fishing {
namespace {

constexpr Size kBackdropSize{1700, 768};
constexpr double kUnrollDelayMs = 50;

/// Places are those of the picture's lower edge, from the middle of the screen's.
struct Onlooker {
    std::string_view file;
    Size size;
    double scale;
    Point hidden;
    Point shown;
    // Delays the rise only; the lean and the growth wait for kLeanDelayMs.
    double delayMs;
    double lean;
    // Width and height have their own scales, so a picture can end up stretched, as the dufus does
    // with 1.4 by 1.5.
    Point shownScale;
};

constexpr Onlooker kCaptain{"captain.png", {1024, 1497}, 1.3, {0, 900}, {-490, 170}, 2000, -15, {1.3, 1.3}};
constexpr Onlooker kDufus{"dufus.png", {1024, 1319}, 1, {0, 1400}, {650, 400}, 2400, 15, {1.4, 1.5}};
// For the captain this equals his own delay. The dufus starts to lean 400 ms before he starts to
// rise, so he comes into view already tilting.
constexpr double kLeanDelayMs = 2000;
constexpr double kPopUpMs = 600;

Point fromBottom(const Screen& screen, Point offset) {
    return Point{screen.halfW, screen.botEdge} + offset;
}

Ref<DisplayObject> addBackdrop(Group& parent, const Screen& screen) {
    auto backdrop = parent.add<Image>(resource("blured_back.jpg"), kBackdropSize.width, kBackdropSize.height);
    backdrop->anchorX = 0;
    backdrop->setPosition({screen.leftEdge, screen.halfH});
    // The larger ratio covers the screen both ways: at 1700 by 1000 the ratios are 1.30 and 1, and
    // 1.30 is used. As the left edges meet, spare width falls off to the right.
    backdrop->scale(std::max(screen.screenH / kBackdropSize.height, screen.screenW / kBackdropSize.width));
    common::addDummyTouchTap(backdrop);
    return backdrop;
}

Ref<DisplayObject> addOnlooker(Group& parent, const Screen& screen, const Onlooker& onlooker) {
    auto picture = parent.add<Image>(resource(onlooker.file), onlooker.size.width, onlooker.size.height);
    picture->anchorY = 1;
    picture->setPosition(fromBottom(screen, onlooker.hidden));
    picture->scale(onlooker.scale);
    // The hidden place alone is not enough: the captain is 1497 * 1.3, about 1946 high, so from
    // 900 below the edge he still reaches some 1046 above it. raise makes him visible when his
    // move starts.
    picture->alpha = 0;
    return picture;
}

// The three transitions have a slot each, so they can overlap. The start callback keeps a
// reference, so the picture must outlive the wait.
void raise(DisplayObject& picture, const Screen& screen, const Onlooker& onlooker) {
    const Point to = fromBottom(screen, onlooker.shown);
    const Easing ease = easing::inOutQuad;
    common::moveXY({.obj = picture,
                    .x = to.x,
                    .y = to.y,
                    .dur = kPopUpMs,
                    .del = onlooker.delayMs,
                    .ease = ease,
                    .transIndex = common::moveTransIndex,
                    .start = [&picture] { picture.alpha = 1; }});
    common::rotateObj({.obj = picture,
                       .v1 = onlooker.lean,
                       .dur = kPopUpMs,
                       .del = kLeanDelayMs,
                       .ease = ease,
                       .transIndex = common::rotTransIndex});
    common::scaleObj({.obj = picture,
                      .xSc = onlooker.shownScale.x,
                      .ySc = onlooker.shownScale.y,
                      .dur = kPopUpMs,
                      .del = kLeanDelayMs,
                      .ease = ease,
                      .transIndex = common::scTransIndex});
}

}  // namespace

// The parts are built in the order of their declaration, which is also their stacking order, so
// moving a member would change who covers whom.
MapScreen::MapScreen(FishingContext& context)
    : context_(context),
      group_(context.level.levelGr->addGroup()),
      backdrop_(addBackdrop(*group_, context.screen)),
      captain_(addOnlooker(*group_, context.screen, kCaptain)),
      dufus_(addOnlooker(*group_, context.screen, kDufus)),
      girl_(context, *group_),
      map_(context, *group_) {
    group_->isVisible = false;
}

void MapScreen::show(Callback onOpen) {
    group_->isVisible = true;
    context_.soundsTable.playSound("map_unroll");
    group_->after(kUnrollDelayMs, [this, onOpen = std::move(onOpen)] {
        girl_.marvel();
        popUp();
        map_.openMap(onOpen);
    });
}

void MapScreen::popUp() {
    raise(*captain_, context_.screen, kCaptain);
    raise(*dufus_, context_.screen, kDufus);
    // Delayed like his rise, so that the sound starts as he appears.
    context_.soundsTable.playSound("dufus_excited", {.delay = kDufus.delayMs});
}

}  // namespace romp::fishing
