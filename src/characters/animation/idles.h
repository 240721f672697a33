#pragma once

#include <string>

namespace romp {

class Animation;
class Posture;

/// The id of an idle drawn by weight from the posture's table and its custom idles; empty when there is none to draw.
std::string drawIdle(const Posture& posture, double msSinceFart);

/// Hangs on an idle that has just started the faces and noises that belong to it.
void addIdleEvents(const Posture& posture, Animation& idle);

}  // namespace romp
