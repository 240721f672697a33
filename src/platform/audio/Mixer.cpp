#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace romp {
namespace {

/// Many loud sounds at once are bent under full scale from here on, rather than cut off with a crackle.
constexpr float kKnee = 0.8f;

float limited(float sample) {
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::start(VoiceId voice, Ref<const Sound> sound, int loops, double fromMs) {
    starting_.emplace_back(voice, std::move(sound), loops).reader.skipMs(fromMs);
}

void Mixer::commit() {
    for (Voice& voice : starting_) {
        applyOrder(voice);
        voice.gain = voice.targetGain;
    }
    const std::lock_guard lock(mutex_);
    for (Voice& voice : voices_) {
        applyOrder(voice);
    }
    voices_.splice(voices_.end(), starting_);
    orders_.clear();
}

void Mixer::mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::lock_guard lock(mutex_);
    scratch_.resize(samples.size());
    for (auto voice = voices_.begin(); voice != voices_.end();) {
        voice = addVoice(*voice, samples) ? std::next(voice) : voices_.erase(voice);
    }
    std::ranges::transform(samples, samples.begin(), limited);
}

void Mixer::applyOrder(Voice& voice) const {
    const auto order = orders_.find(voice.id);
    if (order == orders_.end()) return;
    voice.targetGain = order->second.gain;
    voice.isStopping = order->second.stop;
}

bool Mixer::addVoice(Voice& voice, std::span<float> samples) {
    // The gain glides across the buffer: a jump, at a stop above all, would click.
    const size_t count = voice.reader.read(scratch_);
    const float step = (voice.targetGain - voice.gain) / static_cast<float>(samples.size());
    for (size_t i = 0; i < count; ++i) {
        samples[i] += scratch_[i] * (voice.gain + step * static_cast<float>(i));
    }
    voice.gain = voice.targetGain;
    return count == samples.size() && !voice.isStopping;
}

}  // namespace romp
