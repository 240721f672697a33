#pragma once

#include <string>

#include "characters/faces/Expression.h"
#include "characters/faces/FaceScript.h"

namespace romp {

class Character;

/// What a hero's postures remember between the first one's choice and the others' copying it.
struct ExpressionMemory {
    std::optional<Expression> curExpression;  ///< absent until a posture that has expressions was asked for one
    std::optional<Expression> lastRandomFace;
    std::string lastSoundId;
};

/// One row of a hero's expression table with all its dice thrown.
struct ExpressionChoice {
    Expression expression = Expression::Neutral;  ///< `Neutral` for one that the hero has no row for
    const FaceScript* script = nullptr;
    std::optional<Expression> face{};
    bool faceWasDrawn = false;
    /// The voice: a clip, a random table, or neither.
    std::string soundId{};
    std::string randTableId{};
};

/// Picks the row, the face, the clip and the variant. A secondary call repeats what the primary one drew.
ExpressionChoice chooseExpression(Character& character, Expression expression, const ExprParams& params);

}  // namespace romp
