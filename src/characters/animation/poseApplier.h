#pragma once

namespace romp {

class Posture;

/// One tick of a visible posture: advances its animation and sets its parts to the frame reached or, when the
/// animation has just begun, sends them on their way to its first frame.
void applyAnimFrame(Posture& posture);

/// Lets the girl's back hair hang from her head, however she leans. For a level that poses her by hand.
void girlHairFollow(Posture& posture);

}  // namespace romp
