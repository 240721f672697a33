#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace romp {

class Group;

struct Alert {
    std::string title;
    std::string message;
    std::string button = "Ok";
};

/// Dims the screen, takes every touch and shows the alert until its button (named "alert button") is tapped. The
/// game draws it itself: a desktop's message box is too small for a finger and lacks the letters of some languages.
void showAlertPanel(Group& stage, const Alert& alert, Callback onClosed);

}  // namespace romp
