/*
 * Holds samples given outright, or a maker that the first call to samples() runs.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

namespace engine {

// The length is declared first and so is read from the samples before they are moved away.
AudioClip::AudioClip(Samples samples, int sampleRate)
    : m_length(static_cast<float>(samples.size()) / static_cast<float>(sampleRate)),
      m_sampleRate(sampleRate),
      m_samples(std::move(samples)) {}

AudioClip::AudioClip(float seconds, int sampleRate, std::function<Samples()> make)
    : m_length(seconds), m_sampleRate(sampleRate), m_make(std::move(make)) {}

const AudioClip::Samples& AudioClip::samples() const {
    // The exchange empties m_make before the maker runs, so it runs once at most.
    if (m_make) m_samples = std::exchange(m_make, nullptr)();
    return m_samples;
}

}  // namespace engine
