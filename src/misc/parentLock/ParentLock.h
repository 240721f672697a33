#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/input/TouchEvent.h"
#include "shell/AdultCheck.h"

namespace romp {

class DisplayObject;
class Language;
class Toolkit;

/// The check that stands before everything that leaves the game: an adult reads which of six numbers to press, and
/// holds it. The application owns the one lock that all screens share.
class ParentLock : public AdultCheck {
public:
    static constexpr double kHoldMs = 2700;

    ParentLock(Toolkit& toolkit, Language& language) : toolkit_(toolkit), language_(language) {}
    ~ParentLock() override;

    bool show(LockRequest request) override;
    bool isOpen() const override;
    void onExitTouched() override;

private:
    /// `Passed` may still be turned into `Refused` while the overlay fades.
    enum class State { Idle, Holding, Shaking, Passed, Refused };

    void addBoard();
    void addText(const std::string& key, double y, double width, double fontSize);
    void addExitButton();
    void addNumbers();

    void onCircleTouch(DisplayObject& circle, bool isCorrect, const TouchEvent& event);
    void hold(DisplayObject& circle, int touchId);
    void letGo(DisplayObject& circle);
    void shake();
    void close(State outcome);
    void finish();

    Toolkit& toolkit_;
    Language& language_;
    Ref<Group> overlay_;
    State state_ = State::Idle;
    int holdingTouch_ = 0;
    std::function<void(bool)> returnFunc_;
};

}  // namespace romp
