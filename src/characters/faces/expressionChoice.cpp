/*
 * Turns an expression and its parameters into one concrete choice of face, voice and script.
 * chooseExpression finds the row, then settles the face and the voice, and only then tests the
 * variants, because their conditions look at both. A variant may finally replace the row's voice.
 */
#include "characters/faces/expressionChoice.h"

#include <algorithm>

#include "characters/Characters.h"
#include "characters/faces/expressionTables.h"
#include "platform/Runtime.h"

namespace romp {
namespace {

using Kind = Voice::Kind;

// Puts each face into the pool as often as its weight: weights 3 and 1 give four entries, three of
// them the first face. The caller makes sure that the list is not empty.
Expression drawFace(const std::vector<WeightedFace>& faces, Random& random) {
    std::vector<Expression> pool;
    for (const WeightedFace& face : faces) {
        pool.insert(pool.end(), face.weight, face.face);
    }
    return random.pick(pool);
}

// The caller's face comes first, then for a secondary call the remembered one, and a draw only if
// neither exists. A row without faces leaves the choice empty.
void chooseFace(ExpressionChoice& choice, const ExpressionRow& row, Character& character, const ExprParams& params) {
    if (row.faces.empty()) return;
    choice.face = params.face;
    if (!choice.face && params.secondaryCall) choice.face = character.expressionMemory.lastRandomFace;
    if (choice.face) return;
    choice.face = drawFace(row.faces, character.runtime().random());
    choice.faceWasDrawn = true;
}

std::string drawClip(std::string_view table, Character& character, const ExprParams& params) {
    if (!params.soundId.empty()) return params.soundId;
    if (params.secondaryCall) return character.expressionMemory.lastSoundId;
    return character.cast.sounds().giveRandomValueSound(table);
}

void chooseVoice(ExpressionChoice& choice, Voice voice, Character& character, const ExprParams& params) {
    // Clears what the row's voice left behind when this runs a second time for a variant's voice.
    choice.soundId.clear();
    choice.randTableId.clear();
    switch (voice.kind) {
        case Kind::None: break;
        case Kind::Clip:
            // A level's set leaves out the cries that nobody there gives; the face is then silent.
            if (character.cast.sounds().hasSound(voice.id)) choice.soundId = voice.id;
            break;
        case Kind::Table: choice.randTableId = voice.id; break;
        case Kind::CallersTableOrTable:
            choice.randTableId = params.randTableId.empty() ? std::string(voice.id) : params.randTableId;
            break;
        case Kind::CallersClipOrTable:
            choice.soundId = params.soundId;
            if (params.soundId.empty()) choice.randTableId = voice.id;
            break;
        case Kind::DrawnUnlessSilent:
            // No clip is drawn, so no variant that asks for a clip can match.
            if (params.skipSound) break;
            [[fallthrough]];
        case Kind::Drawn: choice.soundId = drawClip(voice.id, character, params); break;
    }
}

// Conditions left at their defaults do not restrict the match. The dice come last, so they are
// thrown only if all else holds, and not at all for one in 1.
bool holds(const VariantCondition& when, const ExpressionChoice& choice, const ExprParams& params, Random& random) {
    return (!when.skipSound || params.skipSound) && (!when.neutralEyes || params.neutralEyes) &&
           (!when.secondaryCall || params.secondaryCall) && (when.clip.empty() || when.clip == choice.soundId) &&
           (when.randTableId.empty() || when.randTableId == choice.randTableId) &&
           (!when.face || when.face == choice.face) && (when.oneIn == 1 || random.upTo(when.oneIn) == 1);
}

}  // namespace

ExpressionChoice chooseExpression(Character& character, Expression expression, const ExprParams& params) {
    const ExpressionTable& table = expressionTable(character.type);
    const auto found =
        std::ranges::find_if(table, [&](const ExpressionRow& row) { return std::ranges::count(row.ids, expression); });
    // An expression without a row uses the table's first row, so the table must not be empty.
    const ExpressionRow& row = found == table.end() ? table.front() : *found;

    ExpressionChoice choice{.expression = found == table.end() ? Expression::Neutral : expression};
    chooseFace(choice, row, character, params);
    chooseVoice(choice, row.voice, character, params);
    // The search stops before the last variant and so returns it when no other holds. Its own
    // condition is never tested, and a row needs at least one variant.
    const ExpressionVariant& variant =
        *std::find_if(row.variants.begin(), row.variants.end() - 1,
                      [&](const auto& one) { return holds(one.when, choice, params, character.runtime().random()); });
    // Points into the static tables, so the script outlives the choice.
    choice.script = &variant.script;
    if (variant.voice) chooseVoice(choice, *variant.voice, character, params);
    return choice;
}

}  // namespace romp
