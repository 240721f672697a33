#pragma once

#include "characters/actions/ActionParams.h"
#include "characters/faces/Expression.h"

namespace romp {

/// The granny has one scream only, and only the dufus has a short one.
enum class ScreamType { Normal, Up, Short, CutDown };

struct ScreamParams {
    std::optional<Side> side{};
    ScreamType type = ScreamType::Normal;
    std::optional<int> endFr{};  ///< for `Up` and the dufus's `Short`
    std::optional<bool> stopsAll{};
    std::optional<bool> skipTransition{};
    bool skipExpression = false;
    ExprParams exprParams{};  ///< the face comes 350 ms into the scream, whatever their `delay`
    PostureCallback onComplete{};
};

AnimAnswer scream(Character& character, const ScreamParams& params = {});

struct ScareParams {
    std::optional<Side> side{};
    std::optional<int> endFr{};
    std::optional<bool> stopsAll{};
    std::optional<bool> skipTransition{};
    std::optional<bool> useXPos{};  ///< false keeps the character from starting back
    bool skipExpression = false;
    ExprParams exprParams{};
    PostureCallback onComplete{};
};

AnimAnswer scare(Character& character, const ScareParams& params = {});

}  // namespace romp
