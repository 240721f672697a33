/*
 * Opens the default sound device and has SDL call `feed` on its own thread whenever the buffer
 * needs filling.
 */
#include "platform/desktop/Speakers.h"

#include <SDL.h>

namespace romp {
namespace {

/// 23 ms: too short to notice after a touch, long enough to ride out a busy moment.
constexpr Uint16 kBufferFrames = 1024;

void feed(void* mixer, Uint8* bytes, int size) {
    // SDL counts in bytes: 1024 stereo frames are 8192 bytes, so 2048 floats.
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

Speakers::Speakers() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec format{.freq = SoundReader::kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = SoundReader::kSides,
                               .samples = kBufferFrames,
                               .callback = feed,
                               .userdata = &mixer_};
    // No change of format is allowed, so SDL converts for a device that differs. The device opens
    // paused, hence the call that follows.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    setPaused(false);
}

Speakers::~Speakers() {
    // Closing ends the callbacks before `mixer_`, which they use, is destroyed.
    if (device_) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speakers::setPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused);
}

}  // namespace romp
