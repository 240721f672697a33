#pragma once

#include <memory>

namespace romp {

class Face;
class Posture;
class RigArt;
struct RigLayout;

/// Makes the posture's chain of groups and hangs the layout's torso, limbs, hands and trappings in it.
void buildBody(Posture& posture, const RigLayout& layout, const RigArt& art);

/// Fills the head of a posture whose body is built.
std::unique_ptr<Face> buildFace(Posture& posture, const RigLayout& layout, const RigArt& art);

}  // namespace romp
