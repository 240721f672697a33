#pragma once

#include <cstdint>

#include "platform/Device.h"
#include "platform/files/Files.h"
#include "platform/net/Network.h"

namespace romp {

class AudioOutput;
class NativeHost;

/// All that differs between a runtime on a desktop and one in a test. What it points to must outlive the runtime.
struct Backend {
    Device device;
    FolderPaths folders;
    std::uint64_t seed = 1;
    NetworkOptions network;
    AudioOutput* audioOutput = nullptr;
    NativeHost* nativeHost = nullptr;
};

}  // namespace romp
