#pragma once

#include <cstdint>

#include "platform/audio/Mixer.h"

namespace romp {

/// The sound device, fed by a mixer. Without a device it stays closed and the game plays on in silence.
class Speakers {
public:
    Speakers();
    Speakers(const Speakers&) = delete;
    ~Speakers();

    /// Null when there is no device.
    AudioOutput* output() { return device_ ? &mixer_ : nullptr; }
    /// Lets the orders of the last tick be heard.
    void commit() { mixer_.commit(); }
    void setPaused(bool paused);

private:
    Mixer mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace romp
