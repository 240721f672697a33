#pragma once

namespace romp {

class Toolkit;

/// Whether a notch takes a real bite out of the strip at the screen's left, so that corner controls must move in.
bool isNotched(const Toolkit& toolkit);

}  // namespace romp
