#pragma once

#include <vector>

namespace engine {

/// Samples per second of everything that the synthesiser makes.
inline constexpr int kSynthesisRate = 44100;

enum class Timbre {
    Sine,
    Flute,  ///< a hollow tone with a few odd harmonics
    Brass,  ///< a bright tone with every harmonic
    Bell,   ///< inharmonic partials, of which the high ones die first
    Wood,   ///< a struck bar
    Voice,  ///< a buzz shaped into an open vowel
    Noise,  ///< hiss, filtered around the tone's pitch
};

/// One note of a sound: a timbre that glides between two pitches under an envelope.
struct Tone {
    Timbre timbre = Timbre::Sine;
    float length = 0.1f;  // seconds
    float fromHz = 440;
    float toHz = 440;
    float start = 0;         // seconds into the sound
    float gain = 1;          // relative to the sound's other tones
    float attack = 0.004f;   // seconds
    float decay = 2;         // exponent of the fall; below 1 the tone holds
    float vibratoDepth = 0;  // share of the pitch
    float tremoloDepth = 0;  // share of the loudness
    float wobbleHz = 0;      // rate of both

    [[nodiscard]] Tone At(float seconds) const;
    [[nodiscard]] Tone Gain(float value) const;
    [[nodiscard]] Tone Swell(float seconds) const;
    [[nodiscard]] Tone Decay(float exponent) const;
    [[nodiscard]] Tone Vibrato(float depth, float hz) const;
    [[nodiscard]] Tone Tremolo(float depth, float hz) const;
};

/// Mixes tones into mono samples that start and end in silence and whose largest magnitude is `peak`.
std::vector<float> Synthesise(const std::vector<Tone>& tones, float peak);

/// Mixes steady tones into `seconds` of samples that repeat without a seam. Start, length and envelope are
/// ignored. Pitches and wobble rates sound smoothest when a whole number of their cycles fits the loop.
std::vector<float> SynthesiseLoop(const std::vector<Tone>& tones, float peak, float seconds);

}  // namespace engine
