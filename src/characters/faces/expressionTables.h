#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "characters/characterTypes.h"
#include "characters/faces/Expression.h"
#include "characters/faces/FaceScript.h"

namespace romp {

/// Where the voice of an expression comes from.
struct Voice {
    enum class Kind {
        None,
        Clip,                 ///< the clip `id`
        Table,                ///< any clip of the random table `id`
        CallersTableOrTable,  ///< the same, unless the caller gives a `randTableId`
        CallersClipOrTable,   ///< the same, unless the caller gives a `soundId`
        Drawn,                ///< drawn from table `id` beforehand, so that the lips can follow the clip
        DrawnUnlessSilent,    ///< the same, but nothing is drawn under `skipSound`
    };

    Kind kind = Kind::None;
    std::string_view id{};
};

/// What must hold for a variant of an expression to be played; an empty one always holds.
struct VariantCondition {
    bool skipSound = false;
    bool neutralEyes = false;
    bool secondaryCall = false;
    std::string_view clip{};
    std::string_view randTableId{};
    std::optional<Expression> face{};
    int oneIn = 1;
};

struct ExpressionVariant {
    VariantCondition when{};
    FaceScript script{};
    std::optional<Voice> voice{};  ///< in place of the row's
};

struct WeightedFace {
    Expression face;
    int weight;
};

/// How a hero answers a group of expressions. The first variant whose condition holds is played; the last has none.
struct ExpressionRow {
    std::vector<Expression> ids;
    Voice voice{};
    std::vector<WeightedFace> faces{};  ///< to draw from when the caller names no `face`
    std::vector<ExpressionVariant> variants;
};

/// A hero's rows; the first is the neutral face, which also answers every expression that no row names.
using ExpressionTable = std::vector<ExpressionRow>;

/// Empty for the natives, whose faces have neither voices nor timing.
const ExpressionTable& expressionTable(CharacterType type);

}  // namespace romp
