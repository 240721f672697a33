#pragma once

namespace romp {

class Posture;

/// The small moves of a hero who waits for the player to aim: the head sways, a foot taps and the weight shifts. Each
/// goes on until a reaction takes its part.
void startFidgeting(Posture& posture);

}  // namespace romp
