#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gh {

/// A mono 16-bit PCM sound held in memory. Immutable once made, so one clip is shared by
/// any number of sources (and uploaded to the device once).
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t sampleCount() const { return samples_.size(); }
    /// Seconds at pitch 1.
    float length() const;
    /// Process-unique id, for the device's buffer cache.
    uint64_t id() const { return id_; }

    /// Builds a clip from floats in -1..1 (values outside are clamped).
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate,
                                                const std::vector<float>& samples);

private:
    std::string name_;
    int sampleRate_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace gh
