#pragma once

#include <vector>

namespace engine {

/// A sound, as mono samples from -1 to 1. Clips are resources: made on first use and shared.
struct AudioClip {
    std::vector<float> samples;
    int sampleRate = 44100;

    /// Seconds, at pitch 1.
    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace engine
