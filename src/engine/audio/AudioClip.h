#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A sound, as mono samples from -1 to 1. Clips are resources: made on first use and shared.
class AudioClip {
public:
    using Samples = std::vector<float>;

    AudioClip(Samples samples, int sampleRate);
    /// `make` runs only once the clip is really heard, so a run without sound never pays for it.
    AudioClip(float seconds, int sampleRate, std::function<Samples()> make);

    const Samples& samples() const;
    int sampleRate() const { return m_sampleRate; }
    /// Seconds, at pitch 1.
    float length() const { return m_length; }

private:
    float m_length;
    int m_sampleRate;
    mutable std::function<Samples()> m_make;  // empty once it has run
    mutable Samples m_samples;
};

}  // namespace engine
