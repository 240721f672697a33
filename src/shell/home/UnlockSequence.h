#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/Ref.h"

namespace romp {

class Group;

/// A secret for reviewers and support: touching the home screen's painted pirates in the order granny, captain, girl,
/// girl, dufus, granny, without dawdling, opens every level. The areas are invisible and let every touch through.
class UnlockSequence {
public:
    enum class Pirate { Captain, Dufus, Granny, Girl };

    UnlockSequence(Group& parent, std::function<bool()> isListening, Callback onUnlock);
    UnlockSequence(const UnlockSequence&) = delete;
    UnlockSequence& operator=(const UnlockSequence&) = delete;

private:
    void onTouched(Pirate pirate, double nowMs);

    std::function<bool()> isListening_;
    Callback onUnlock_;
    std::size_t matched_ = 0;
    double lastMatchMs_ = 0;
};

}  // namespace romp
