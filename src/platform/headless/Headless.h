#pragma once

#include <cstdint>
#include <string>

#include "platform/Device.h"
#include "platform/Runtime.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/net/Network.h"

namespace romp {

struct HeadlessOptions {
    Device device;
    std::uint64_t seed = 1;
    std::string resources;  ///< By default the game's own.
    std::string documents;  ///< By default a fresh folder that goes with the run.
    NetworkOptions network{.awaitAnswers = true};
};

/// A runtime without window or speakers, whose clock moves only when its owner calls `tick`. The same options and
/// input give the same run.
class Headless {
public:
    explicit Headless(HeadlessOptions options = {});

    Runtime& runtime() { return runtime_; }

private:
    TemporaryFolder scratch_;
    Runtime runtime_;
};

}  // namespace romp
