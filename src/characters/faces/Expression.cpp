/*
 * Names a face by using its enum value as the index into an array written in the same order.
 */
#include "characters/faces/Expression.h"

#include <iterator>

namespace romp {

// The assertion checks the count against `Dizzy`, which must therefore stay the last enumerator.
// It does not notice two names that have changed places.
std::string_view nameOf(Expression expression) {
    // clang-format off
    constexpr std::string_view kNames[] = {
        "neutral", "what", "hm", "sad", "fart", "point",
        "angry", "angryShort", "angryLong", "angryMouthOpen", "arg", "avast",
        "happy", "happySurprised", "surprised", "happyStatic", "laugh", "hooray", "victory",
        "scared", "scaredStatic", "scaredStaticStaySad", "scaredStaticWithSound",
        "ahoy", "anchor", "jump", "trip", "burn",
        "attack1", "attack2", "scream", "dizzy",
    };
    // clang-format on
    static_assert(std::size(kNames) == static_cast<size_t>(Expression::Dizzy) + 1);
    return kNames[static_cast<int>(expression)];
}

}  // namespace romp
