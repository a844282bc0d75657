/*
 * Renders lists of tones into one buffer of mono samples. For each tone an Oscillator yields the
 * bare wave, from summed sine partials or filtered noise. Synthesise shapes it with an envelope
 * and mixes it in at the tone's start; SynthesiseLoop runs the tones without one and blends the
 * end into the beginning. Both scale the finished mix to the wanted peak. An Oscillator carries
 * phase, noise and filter state along, so its samples must be asked for in order and each tone
 * needs a new one.
 */
#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSampleSeconds = 1.0f / kSynthesisRate;
constexpr float kReleaseSeconds = 0.008f;
constexpr float kLoopOverlapSeconds = 0.08f;
constexpr float kHighestPartialHz = 12000;
constexpr float kLowFormantHz = 820;
constexpr float kHighFormantHz = 1500;

struct Partial {
    float ratio;
    float gain;
    float fade;  // how much of it is gone by the end of the tone
};

constexpr Partial kSine[] = {{1, 1, 0}};
constexpr Partial kFlute[] = {{1, 1, 0}, {3, 0.22f, 0.3f}, {5, 0.07f, 0.6f}};
constexpr Partial kBrass[] = {{1, 0.8f, 0},     {2, 0.45f, 0.2f}, {3, 0.3f, 0.5f},
                              {4, 0.18f, 0.8f}, {5, 0.1f, 1},     {6, 0.06f, 1}};
constexpr Partial kBell[] = {{1, 1, 0}, {2, 0.3f, 1}, {2.76f, 0.2f, 1.6f}, {5.4f, 0.08f, 3}};
constexpr Partial kWood[] = {{1, 1, 0}, {3.9f, 0.35f, 4}, {9.2f, 0.1f, 9}};
constexpr Partial kBuzz[] = {{1, 1, 0},     {2, 0.7f, 0}, {3, 0.55f, 0}, {4, 0.45f, 0},
                             {5, 0.35f, 0}, {6, 0.3f, 0}, {7, 0.25f, 0}};

std::span<const Partial> PartialsOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Flute: return kFlute;
        case Timbre::Brass: return kBrass;
        case Timbre::Bell: return kBell;
        case Timbre::Wood: return kWood;
        case Timbre::Voice: return kBuzz;
        case Timbre::Sine:
        // Wave() deals with noise before it gets to partials, so noise does not reach this.
        case Timbre::Noise: break;
    }
    return kSine;
}

/// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass {
public:
    float Filter(float input, float centreHz, float damping) {
        // The tangent shoots up as the centre nears half the sample rate, hence the cap.
        const float g = std::tan(kTwoPi / 2 * std::min(centreHz, kHighestPartialHz) * kSampleSeconds);
        // The new band value depends on the new low value and the reverse; this is the two
        // equations solved at once, which is what keeps a moving centre stable.
        const float band = (m_band + g * (input - m_low)) / (1 + g * (g + damping));
        const float low = m_low + g * band;
        // The state kept is the new value mirrored about the midpoint of the step, as the
        // trapezoidal rule needs it.
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        // The factor brings the gain at the centre to 1 for any damping, so a narrower band is not
        // louder there.
        return band * damping;
    }

private:
    float m_band = 0;
    float m_low = 0;
};

/// Plays one tone, a sample at a time and without its envelope.
class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : m_tone(tone) {}

    /// `progress` runs from 0 to 1 over the tone.
    float Next(float seconds, float progress) {
        const float wobble = std::sin(kTwoPi * m_tone.wobbleHz * seconds);
        // Glides by equal ratios, as pitch is heard: from 200 to 800 Hz it passes 400 half-way.
        // Both frequencies must be above 0.
        const float glide = m_tone.fromHz * std::pow(m_tone.toHz / m_tone.fromHz, progress);
        const float hz = glide * (1 + m_tone.vibratoDepth * wobble);
        // Tremolo only lowers the loudness: at depth 0.5 it swings between the full gain and half
        // of it.
        const float loudness = m_tone.gain * (1 - m_tone.tremoloDepth * (1 + wobble) / 2);
        return loudness * Wave(hz, progress);
    }

private:
    float Wave(float hz, float progress) {
        if (m_tone.timbre == Timbre::Noise) {
            // Low bands hold less of the hiss; this evens out their loudness.
            const float makeUp = std::sqrt(9000 / hz);
            // Two filters in a row cut the hiss outside the band more steeply than one.
            return makeUp * m_second.Filter(m_first.Filter(Hiss(), hz, 1), hz, 1.4f);
        }
        const float sum = SumPartials(hz, progress);
        if (m_tone.timbre == Timbre::Voice) {
            // The two resonances stay put while the pitch moves, which is what makes the buzz
            // sound like a voice.
            return 0.35f * sum + m_first.Filter(sum, kLowFormantHz, 0.3f) + m_second.Filter(sum, kHighFormantHz, 0.25f);
        }
        return sum;
    }

    float SumPartials(float hz, float progress) {
        // Adds up the phase step by step, because hz changes from sample to sample, and computing
        // it from the time would make the wave jump.
        m_cycles += static_cast<double>(hz) / kSynthesisRate;
        float sum = 0;
        for (const Partial& partial : PartialsOf(m_tone.timbre)) {
            // A fade above 1 silences the partial early: at 4 it is gone after a quarter of the
            // tone.
            const float left = 1 - partial.fade * progress;
            if (left > 0 && hz * partial.ratio < kHighestPartialHz) {
                const double turns = m_cycles * static_cast<double>(partial.ratio);
                // Only the fraction of a turn is narrowed to float, so long tones keep their
                // precision. m_cycles itself is not wrapped, as a ratio such as 2.76 would jump at
                // the wrap.
                sum += partial.gain * left * std::sin(kTwoPi * static_cast<float>(turns - std::floor(turns)));
            }
        }
        return sum;
    }

    /// Has a generator of its own, so that making a sound never disturbs the game's random numbers.
    float Hiss() {
        m_noise = m_noise * 1664525U + 1013904223U;
        // The upper 24 bits fit a float exactly; divided by 2^23 they run from 0 to just under 2,
        // and so the result from -1 to just under 1.
        return static_cast<float>(m_noise >> 8U) / (1U << 23U) - 1;
    }

    Tone m_tone;
    double m_cycles = 0;
    std::uint32_t m_noise = 1;
    BandPass m_first;
    BandPass m_second;
};

std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSynthesisRate));
}

// A straight rise, a fall bent by the decay exponent, and a short release that brings even a tone
// with decay 0 down to silence without a click. With length 1, attack 0.2 and decay 2, the level
// at 0.6 seconds is 0.5 squared, or 0.25.
float Envelope(const Tone& tone, float seconds) {
    const float rise = std::min(1.0f, seconds / tone.attack);
    // Stays at 1 during the attack through the clamp. The lower bound on the divisor covers an
    // attack as long as the tone.
    const float fall =
        std::clamp((tone.length - seconds) / std::max(tone.length - tone.attack, kReleaseSeconds), 0.0f, 1.0f);
    const float release = std::clamp((tone.length - seconds) / kReleaseSeconds, 0.0f, 1.0f);
    return rise * std::pow(fall, tone.decay) * release;
}

void Normalise(std::vector<float>& samples, float peak) {
    float largest = 0;
    for (const float sample : samples) {
        largest = std::max(largest, std::abs(sample));
    }
    // Silence or an empty buffer has no peak to scale by and is left as it is.
    if (largest > 0) {
        for (float& sample : samples) {
            sample *= peak / largest;
        }
    }
}

/// A copy of the tone with one value changed.
Tone With(Tone tone, float Tone::*field, float value) {
    tone.*field = value;
    return tone;
}

}  // namespace

// This and the setters below return a changed copy, so calls can be chained and a base tone used
// again.
Tone Tone::At(float seconds) const {
    return With(*this, &Tone::start, seconds);
}

Tone Tone::Gain(float value) const {
    return With(*this, &Tone::gain, value);
}

Tone Tone::Swell(float seconds) const {
    return With(*this, &Tone::attack, seconds);
}

Tone Tone::Decay(float exponent) const {
    return With(*this, &Tone::decay, exponent);
}

Tone Tone::Vibrato(float depth, float hz) const {
    return With(With(*this, &Tone::vibratoDepth, depth), &Tone::wobbleHz, hz);
}

Tone Tone::Tremolo(float depth, float hz) const {
    // Vibrato shares wobbleHz, so on a tone with both, the later call sets the rate of both.
    return With(With(*this, &Tone::tremoloDepth, depth), &Tone::wobbleHz, hz);
}

std::vector<float> Synthesise(const std::vector<Tone>& tones, float peak) {
    std::vector<float> samples;
    for (const Tone& tone : tones) {
        const std::size_t first = SampleCount(tone.start);
        const std::size_t count = SampleCount(tone.length);
        // Only ever grows the buffer, with zeros, so tones may overlap and come in any order of
        // start.
        samples.resize(std::max(samples.size(), first + count));
        Oscillator oscillator(tone);
        for (std::size_t i = 0; i < count; ++i) {
            const float seconds = static_cast<float>(i) * kSampleSeconds;
            samples[first + i] += Envelope(tone, seconds) * oscillator.Next(seconds, seconds / tone.length);
        }
    }
    Normalise(samples, peak);
    return samples;
}

std::vector<float> SynthesiseLoop(const std::vector<Tone>& tones, float peak, float seconds) {
    const std::size_t count = SampleCount(seconds);
    const std::size_t overlap = std::min(count, SampleCount(kLoopOverlapSeconds));
    std::vector<float> samples(count + overlap);
    for (const Tone& tone : tones) {
        Oscillator oscillator(tone);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // Progress stays 0, so nothing glides or fades and the sound is steady all through.
            // The start and length of a tone play no part.
            samples[i] += oscillator.Next(static_cast<float>(i) * kSampleSeconds, 0);
        }
    }
    // What would have followed the end fades into the beginning, which hides the join.
    for (std::size_t i = 0; i < overlap; ++i) {
        // The first sample becomes the one that followed the last, so the loop runs on smoothly;
        // by the end of the overlap the samples are their own again.
        samples[i] = std::lerp(samples[count + i], samples[i], static_cast<float>(i) / static_cast<float>(overlap));
    }
    // Cut before the scaling, so that a peak in the discarded tail does not count.
    samples.resize(count);
    Normalise(samples, peak);
    return samples;
}

}  // namespace engine
