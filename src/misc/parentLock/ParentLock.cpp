/*
 * Puts a board over the screen, asks for one number out of six to be held down, and reports the
 * result through the callback given to show. Touches on the circles drive state_: from Idle to
 * Holding and back, or to Shaking on a wrong number. A full hold, the end of a shake and an exit
 * touch all go through close, which fades the overlay and starts the timer for finish, which
 * removes the overlay and answers.
 */
#include "misc/parentLock/ParentLock.h"

#include <array>
#include <utility>

#include "platform/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"
#include "platform/input/Input.h"
#include "shell/Language.h"
#include "toolkit/Toolkit.h"
#include "toolkit/common/folders.h"
#include "toolkit/common/listeners.h"
#include "toolkit/common/loops.h"
#include "toolkit/common/random.h"
#include "toolkit/common/touchFeedback.h"
#include "toolkit/common/tweens.h"

namespace romp {
namespace {

using namespace common;

// The fade and the shake both act on the overlay, so they have separate slots and may overlap when
// the exit is touched during a shake. Scaling applies only to the circles and the exit button, so
// it can share number 1.
constexpr int kAlphaSlot = 1;
constexpr int kShakeSlot = 2;
constexpr int kScaleSlot = 1;

constexpr double kBoardSide = 1245;
/// A touch must be this far from the board to close the lock.
constexpr double kOutsideMargin = 80;
constexpr std::array<Point, 6> kSlots{{{-337, 75}, {-5, 75}, {327, 75}, {-337, 297}, {-5, 297}, {327, 297}}};
constexpr double kShakeDistance = 7;
constexpr double kFadeInMs = 140;
constexpr double kFadeOutMs = 120;
constexpr double kAnswerAfterFadeMs = 40;

Ref<Image> addPicture(Group& group, const std::string& name, double side, Point position = {}) {
    const auto picture = group.add<Image>(commonGame::miscDir + "parentLock/parentLock_" + name + ".png", side, side);
    picture->setPosition(position);
    return picture;
}

}  // namespace

ParentLock::~ParentLock() {
    if (overlay_) overlay_->removeSelf();
}

// Asks the overlay itself, so a lock whose overlay was removed along with its parent group counts
// as closed and can be shown again.
bool ParentLock::isOpen() const {
    return isLive(overlay_);
}

bool ParentLock::show(LockRequest request) {
    if (isOpen()) return false;
    state_ = State::Idle;
    returnFunc_ = std::move(request.returnFunc);

    Group& parent = request.groupToInsert ? *request.groupToInsert : toolkit_.runtime.stage();
    overlay_ = parent.addGroup(toolkit_.screen.centre());
    overlay_->myName = "parentLock";
    addBoard();
    addText("grown-up", -345, 1140, 73);
    addExitButton();
    addNumbers();

    // While it is still transparent it must already keep touches from the scene.
    overlay_->isHitTestable = true;
    overlay_->alpha = 0;
    gradualAlpha({.obj = overlay_, .v1 = 1, .dur = kFadeInMs, .transIndex = kAlphaSlot});
    return true;
}

void ParentLock::addBoard() {
    const Screen& screen = toolkit_.screen;
    const auto backCurtain = overlay_->add<Rectangle>(0, 0, screen.screenW + 20, screen.screenH + 20);
    backCurtain->fill = Color::grey(0);
    backCurtain->alpha = 0.7;
    backCurtain->onTap(swallow);
    backCurtain->onTouch([this](const TouchEvent& event) {
        // 1245 + 2 * 80 = 1405, so a touch closes the lock when it begins more than 702.5 from the
        // middle in x or y. Dragging a finger off the board does nothing.
        constexpr double kNearSide = kBoardSide + 2 * kOutsideMargin;
        const bool isNear =
            Bounds::centred({kNearSide, kNearSide}).contains(overlay_->contentToLocal(event.position()));
        if (event.isBegan() && !isNear) onExitTouched();
        return true;
    });
    addPicture(*overlay_, "back", kBoardSide);
}

void ParentLock::addText(const std::string& key, double y, double width, double fontSize) {
    const TextEntry entry = language_.getString(key);
    // The language's entry can shift the font size through custom1, for a text that needs it
    // larger or smaller.
    const auto text = overlay_->add<Text>(TextParams{.text = entry.text,
                                                     .y = y,
                                                     .width = width,
                                                     .font = {"Arial"},
                                                     .fontSize = fontSize + entry.number("custom1"),
                                                     .align = TextAlign::Center});
    text->fill = Color::grey(0);
    text->myName = key;
}

void ParentLock::addExitButton() {
    constexpr double kSide = 95;
    constexpr double kTouchSide = kSide * 2.2;
    const auto exitButton = overlay_->addGroup({480, -500});
    addPicture(*exitButton, "exit", kSide);
    // Invisible but still touchable, it gives the picture, 95 wide, a touch area 209 wide.
    const auto area = exitButton->add<Rectangle>(0, 0, kTouchSide, kTouchSide);
    area->isVisible = false;
    area->isHitTestable = true;

    addTouchFeedback({.obj = exitButton, .sc = 1.3, .transIndex = kScaleSlot});
    exitButton->onTap([this](const TapEvent&) {
        onExitTouched();
        return true;
    });
}

void ParentLock::addNumbers() {
    Random& random = toolkit_.runtime.random();
    const auto numbers = shuffleTable(random, std::array{1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Drawn from the first six numbers, the ones that get a slot, so the target is on the board.
    // The nine are distinct, so just one circle is correct.
    const int target = numbers[random.upTo(kSlots.size()) - 1];
    addText("press " + std::to_string(target), -155, 1060, 61);

    for (size_t slot = 0; slot < kSlots.size(); ++slot) {
        DisplayObject& circle = *addPicture(*overlay_, "circle_select", 165, kSlots[slot]);
        circle.scale(1.02);
        circle.isVisible = false;
        circle.isHitTestable = true;
        circle.onTouch([this, &circle, isCorrect = numbers[slot] == target](const TouchEvent& event) {
            onCircleTouch(circle, isCorrect, event);
            return true;
        });
    }
    // A second pass, so that the digits lie above the circles.
    for (size_t slot = 0; slot < kSlots.size(); ++slot)
        addPicture(*overlay_, std::to_string(numbers[slot]), 90, kSlots[slot]);
}

// While a number is held, a second finger is ignored and only the end of the holding touch lets
// go. While the board shakes or fades, the circles do nothing.
void ParentLock::onCircleTouch(DisplayObject& circle, bool isCorrect, const TouchEvent& event) {
    if (state_ == State::Idle && event.isBegan()) {
        circle.isVisible = true;
        isCorrect ? hold(circle, event.id) : shake();
    } else if (state_ == State::Holding && event.isOver() && event.id == holdingTouch_) {
        letGo(circle);
    }
}

void ParentLock::hold(DisplayObject& circle, int touchId) {
    state_ = State::Holding;
    holdingTouch_ = touchId;
    // With the focus set, the circle still hears the finger lift after it has slid off.
    toolkit_.runtime.input().setFocus(circle, touchId);
    overlay_->myTimer = toolkit_.runtime.timers().after(kHoldMs, [this] { close(State::Passed); });
    scaleObj({.obj = circle, .sc = 1.7, .dur = 150, .ease = easing::outQuad, .transIndex = kScaleSlot});
}

void ParentLock::letGo(DisplayObject& circle) {
    state_ = State::Idle;
    overlay_->myTimer.cancel();
    scaleObj({.obj = circle, .sc = 1, .dur = 100, .transIndex = kScaleSlot, .func = [&circle] {
                  circle.isVisible = false;
              }});
}

void ParentLock::shake() {
    state_ = State::Shaking;
    moveXLoop({.obj = overlay_,
               .v1 = overlay_->x - kShakeDistance,
               .v2 = overlay_->x + kShakeDistance,
               .dur = 30,
               .transIndex = kShakeSlot,
               .times = 6,
               .startValue = 2,
               .func = [this] { close(State::Refused); }});
}

void ParentLock::onExitTouched() {
    if (isOpen()) close(State::Refused);
}

void ParentLock::close(State outcome) {
    // A refusal is final, but a pass can still become one: an exit touch in the 160 ms before
    // finish sets Refused and starts the wait anew. A shake that ends after an exit touch stops
    // here.
    if (state_ == State::Refused) return;
    // The finger that holds the number is done with: nothing reacts to it while the lock fades, nor after.
    if (state_ == State::Holding) toolkit_.runtime.input().endTouch(holdingTouch_);
    state_ = outcome;
    gradualAlpha({.obj = overlay_, .v1 = 0, .dur = kFadeOutMs, .transIndex = kAlphaSlot});
    overlay_->myTimer = toolkit_.runtime.timers().after(kFadeOutMs + kAnswerAfterFadeMs, [this] { finish(); });
}

void ParentLock::finish() {
    // A finger that pressed a wrong number or the curtain may still be down; lifting it must not tap what lay under
    // the board.
    toolkit_.runtime.input().cancelAllTouches();
    // Both overlay_ and returnFunc_ are emptied before the call, so the callback finds the lock
    // closed and may show it again with a new function.
    std::exchange(overlay_, nullptr)->removeSelf();
    if (!returnFunc_) toolkit_.mOut("Lock screen has no function to call!");
    call(std::exchange(returnFunc_, nullptr), state_ == State::Passed);
}

}  // namespace romp
