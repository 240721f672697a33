#pragma once

#include <functional>

namespace romp {

class Group;

struct LockRequest {
    /// Takes the overlay, normally the caller's view; null leaves it on the stage.
    Group* groupToInsert = nullptr;
    /// Called once when the lock has closed; never if the group is removed before that.
    std::function<void(bool passed)> returnFunc;
};

/// What the shell asks of the parental lock, which lies in a layer above it.
class AdultCheck {
public:
    virtual ~AdultCheck() = default;

    /// False, with nothing changed, when the lock is already open.
    virtual bool show(LockRequest request) = 0;
    virtual bool isOpen() const = 0;
    /// Closes the open lock with a refusal.
    virtual void onExitTouched() = 0;
};

}  // namespace romp
