#pragma once

#include "characters/actions/ActionParams.h"
#include "characters/faces/Expression.h"

namespace romp {

enum class PointType { Ahead, Down, Up };

struct PointParams {
    std::optional<Side> side{};
    PointType type = PointType::Ahead;
    bool skipExpression = false;
    std::optional<Expression> face{};        ///< the girl's, unless `exprParams` are given
    std::optional<ExprParams> exprParams{};  ///< the girl's
    PostureCallback onComplete{};
};

AnimAnswer point(Character& character, const PointParams& params = {});

struct BinocularParams {
    std::optional<Side> side{};
    std::optional<bool> stopsAll{};
    bool skipSound = false;
};

/// The captain raises and opens the spyglass, and looks through it until `endBinocular`.
AnimAnswer startBinocular(Character& character, const BinocularParams& params = {});
AnimAnswer endBinocular(Character& character, const ActionParams& params = {});

struct CutRopeParams {
    std::optional<Side> side{};
    std::optional<int> endFr{};
    PostureCallback onComplete{};
};

/// The captain lunges with whatever his right hand holds.
AnimAnswer cutRope(Character& character, const CutRopeParams& params = {});

}  // namespace romp
