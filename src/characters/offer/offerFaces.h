#pragma once

namespace romp {

class Posture;

/// The look, and now and then the face, with which a character holds something out.
void makeOfferingFace(Posture& posture);
/// Now and then, a wince at the player's dropping it.
void makeDroppedFace(Posture& posture);

}  // namespace romp
