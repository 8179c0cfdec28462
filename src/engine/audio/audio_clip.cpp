/*
 * Builds sound clips from 16-bit samples or from floats, and numbers each newly built one from an
 * atomic counter, so clips made on different threads still get different ids.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace gh {

namespace {
std::atomic<uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      samples_(std::move(samples)),
      id_(nextClipId++) {}

float AudioClip::length() const {
    // 22050 samples at 44100 per second give 0.5 s. A rate of zero or less gives 0 instead of a
    // division by zero.
    return sampleRate_ > 0 ? static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_)
                           : 0.0f;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate,
                                                const std::vector<float>& samples) {
    std::vector<int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        // Scaling by 32767 keeps +1 within 16 bits; -1 becomes -32767 and 0.5 rounds to 16384.
        // Clamping first keeps louder input from wrapping round in the cast.
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return std::make_shared<AudioClip>(std::move(name), sampleRate, std::move(pcm));
}

}  // namespace gh
