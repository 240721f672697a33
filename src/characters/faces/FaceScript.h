#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace romp {

class Random;

/// The mouths of the heroes' side heads; each rig has some of them.
enum class Mouth { Neutral, Happy, Sad, Angry, Angry2, Scared, Surprised, OpenBig, OpenSmall };

/// The states of the captain's eyebrow.
enum class Brow { Neutral, Happy, Sad, Angry, Cunning, Scared };

/// The head that a side posture shows: its profile, or the front head turned to the player.
enum class HeadFace { Side, Front };

/// One change of a hero's face. What it leaves out stays as it is.
struct FaceChange {
    std::optional<Mouth> mouth{};
    std::optional<Brow> brow{};
    std::optional<HeadFace> head{};
    bool chosenMouth = false;           ///< the mouth of the face that the caller or the dice chose
    std::string_view bodySoundTable{};  ///< a noise that goes with the change
};

/// A change and its time after the start of the expression.
struct FaceCue {
    double atMs = 0;
    FaceChange change;
};

/// The course of an expression: changes of the face, each timed from the one before.
class FaceScript {
public:
    FaceScript& show(FaceChange change) { return after(0, change); }
    /// A step that the caller's `resetTime` does not affect.
    FaceScript& after(int ms, FaceChange change);
    /// A step whose wait the caller's `resetTime` replaces. "Never" ends the script here.
    FaceScript& reset(int ms, FaceChange change) { return resetWithin(ms, ms, change); }
    FaceScript& resetWithin(int minMs, int maxMs, FaceChange change);
    /// Like `reset`, but `kNeverReset` does not prevent it.
    FaceScript& alwaysReset(int ms, FaceChange change);
    /// Moves the lips while a voice plays: `count` steps that alternate between two mouths.
    FaceScript& flicker(Mouth first, Mouth second, int count, int everyMs);

    /// The cues in order of time.
    std::vector<FaceCue> schedule(std::optional<double> resetTime, Random& random) const;

private:
    enum class Wait { Fixed, Reset, AlwaysReset };
    struct Step {
        Wait wait;
        int minMs;
        int maxMs;
        FaceChange change;
    };

    std::vector<Step> steps_;
};

}  // namespace romp
