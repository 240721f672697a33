#pragma once

#include "characters/animation/Animation.h"
#include "characters/characterTypes.h"

namespace romp {

class Character;

/// The parameters of an action that takes no others.
struct ActionParams {
    std::optional<Side> side{};
    PostureCallback onComplete{};
};

}  // namespace romp
