/*
 * Admits bytes as a sound only if their playing time can be measured, and keeps them still
 * compressed beside that time.
 */
#include "platform/audio/Sound.h"

#include "platform/media/MediaStream.h"

namespace romp {

std::shared_ptr<const Sound> Sound::fromBytes(std::string path, std::shared_ptr<const std::string> bytes) {
    const auto durationMs = MediaStream::measureMs(bytes, MediaStream::Kind::Sound);
    if (!durationMs) return nullptr;
    return std::make_shared<const Sound>(Sound{std::move(path), std::move(bytes), *durationMs});
}

}  // namespace romp
