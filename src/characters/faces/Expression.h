#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace romp {

/// The faces that can be asked of a character. A rig that has no answer to one shows its neutral face.
// clang-format off
enum class Expression {
    Neutral, What, Hm, Sad, Fart, Point,
    Angry, AngryShort, AngryLong, AngryMouthOpen, Arg, Avast,
    Happy, HappySurprised, Surprised, HappyStatic, Laugh, Hooray, Victory,
    Scared, ScaredStatic, ScaredStaticStaySad, ScaredStaticWithSound,
    Ahoy, Anchor, Jump, Trip, Burn,
    Attack1, Attack2, Scream, Dizzy,  // the natives' own
};
// clang-format on

/// The name for labels and test output: "happyStatic".
std::string_view nameOf(Expression expression);

/// Which postures take an expression. With any but `All` the other postures return to their neutral face.
enum class ExprSide { All, Active, Right, Left, Front };

/// A `resetTime` that keeps the face until the next expression.
inline constexpr double kNeverReset = std::numeric_limits<double>::infinity();

struct ExprParams {
    std::optional<double> delay{};  ///< ms; 0 still defers the face to the next timer pass
    ExprSide side = ExprSide::All;
    bool skipSound = false;             ///< starts no voice and leaves the current one alone
    std::optional<double> resetTime{};  ///< ms until the face relaxes; 0 or less counts as `kNeverReset`
    std::string soundId{};              ///< replaces a voice clip that the rig would draw
    std::string randTableId{};          ///< replaces the voices of the captain's happy and scared faces
    std::optional<Expression> face{};   ///< the face of the girl's `Point` and the dufus's `HappyStatic`
    bool neutralEyes = false;           ///< the captain's `Avast` without the frown
    bool angry = false;                 ///< makes a scream an angry one; the rigs do not read it
    bool forTesting = false;            ///< shown even while `FaceTests` shuts other calls out
    bool secondaryCall = false;         ///< set by the character: this posture only copies the first one's face
};

}  // namespace romp
