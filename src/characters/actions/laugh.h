#pragma once

#include "characters/animation/Animation.h"
#include "characters/characterTypes.h"
#include "characters/faces/Expression.h"

namespace romp {

class Character;

struct LaughParams {
    std::optional<Side> side{};
    std::optional<bool> stopsAll{};
    std::optional<bool> skipTransition{};
    ExprParams exprParams{};
    PostureCallback onComplete{};
};

/// Laughs with body and face. The granny has no reaction for it and laughs through one of her idles.
AnimAnswer laugh(Character& character, const LaughParams& params = {});

}  // namespace romp
