/*
 * Builds a button that waits above the screen's top edge and slides down when asked. The language
 * "en_us" gets a ready-made picture; the others get a caption on a blank plate. The constructor
 * works out both the resting place and the hidden start, so `slideIn` need only move the group to
 * `finalY_`.
 */
#include "shell/home/ParentsButton.h"

#include "platform/display/Group.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "shell/Language.h"
#include "shell/ShellContext.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

constexpr int kMoveSlot = 1;
constexpr int kScaleSlot = 2;
constexpr Point kCornerOffset{-5, -14};
constexpr Point kBlankPlateOffset{19, 34};
constexpr double kWidestShortCaption = 285;

Ref<Image> addPlate(Group& group, const std::string& name, double width, double height) {
    const auto plate = group.add<Image>(navImgDir + "navHome/" + name, width, height);
    plate->setAnchor(0, 0);
    // A caption is already in the group when its plate is added, so the plate must go beneath it.
    plate->toBack();
    return plate;
}

void addCaptionedPlate(Group& group, const std::string& caption) {
    const auto text = group.add<Text>(TextParams{.text = caption, .font = {"Arial"}, .fontSize = 51});
    text->fill = {0, 0, 0};
    // The text is made first because its width picks the plate: 300 exceeds 285 and takes the
    // plate 556 wide, which puts the text at x = 268.
    const auto plate = text->width() > kWidestShortCaption ? addPlate(group, "for_parents_blank_longer.png", 556, 100)
                                                           : addPlate(group, "for_parents_blank.png", 424, 100);
    text->setPosition({plate->width() / 2 - 10, plate->height() / 2 - 4});
}

}  // namespace

ParentsButton::ParentsButton(const ShellContext& shell, Group& parent, std::function<bool()> isEnabled, Callback onTap)
    : group_(parent.addGroup()) {
    const Screen& screen = shell.toolkit.screen;
    const Settings& settings = shell.toolkit.settings;
    group_->myName = "parentsButton";
    group_->isVisible = settings.externalLinksAllowed;

    Point place = Point{screen.leftEdge, screen.topEdge} + kCornerOffset;
    if (shell.language.getLanguage() == "en_us") {
        addPlate(*group_, "for_parents.png", 480, 180);
    } else {
        // This can only hide: a button already hidden by `externalLinksAllowed` stays hidden.
        if (settings.getStoreAndPlatform().store == "google") group_->isVisible = false;
        addCaptionedPlate(*group_, shell.language.getString("parents").text);
        place = place + kBlankPlateOffset;
    }
    finalY_ = place.y;
    // Reads the group's height, so it must follow the plates: a height of 180 starts the button
    // 190 above the top edge.
    group_->setPosition({place.x, screen.topEdge - group_->height() - 10});

    // Takes a copy of `isEnabled`; the tap handler below moves from it, so the order matters.
    addTouchFeedback({.obj = group_,
                      .sc = 1.15,
                      .transIndex = kScaleSlot,
                      .disableTouchesBelow = true,
                      .beganCondition = isEnabled});
    group_->onTap([isEnabled = std::move(isEnabled), onTap = std::move(onTap)](const TapEvent&) {
        // Asked again at the tap, as the answer may have changed since the touch began.
        if (isEnabled()) onTap();
        return true;
    });
}

void ParentsButton::slideIn() {
    moveXY({.obj = group_, .y = finalY_, .dur = 400, .del = 200, .ease = easing::outQuad, .transIndex = kMoveSlot});
}

void ParentsButton::stopTouch() {
    forceStopTouch(group_);
}

}  // namespace romp
