#pragma once

#include "characters/actions/ActionParams.h"
#include "characters/faces/Expression.h"

namespace romp {

struct CheerParams {
    std::optional<Side> side{};
    std::optional<int> type{};  ///< the captain's big cheer, 1 or 2; absent for either
    int loops = 1;
    std::optional<int> endFr{};
    ExprParams exprParams{};
    PostureCallback onComplete{};
};

AnimAnswer cheerBig(Character& character, const CheerParams& params = {});
AnimAnswer cheerSmall(Character& character, const CheerParams& params = {});
/// Small, big, small, big, small; `onComplete` comes after the fifth.
AnimAnswer cheerCombo(Character& character, const CheerParams& params = {});
/// Cheers and laughs until another reaction takes over.
AnimAnswer cheerGemVictory(Character& character);

}  // namespace romp
