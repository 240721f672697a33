#pragma once

#include <optional>

#include "characters/animation/Animation.h"

namespace romp {

/// A change from one movement to another in mid-stride.
enum class Handover { WalkToStop, RunToStop, StopToRun, RunToJump, GrannyRunToJump };

/// Sets the request's start frame and transition. Without a `startFr`, and while the posture plays the movement that
/// the handover leaves, they are those that continue the present phase of the legs.
void setEntry(AnimParams& request, std::optional<int> startFr, const Posture& posture, Handover handover);

}  // namespace romp
