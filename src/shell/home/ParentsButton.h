#pragma once

#include "platform/core/Ref.h"

namespace romp {

class Group;
struct ShellContext;

/// The plate in the home screen's top left corner that leads to the parents' page. It takes touches only while
/// `isEnabled` answers true.
class ParentsButton {
public:
    ParentsButton(const ShellContext& shell, Group& parent, std::function<bool()> isEnabled, Callback onTap);

    void slideIn();
    /// Lets go of any finger that holds it.
    void stopTouch();

private:
    Ref<Group> group_;
    double finalY_ = 0;
};

}  // namespace romp
