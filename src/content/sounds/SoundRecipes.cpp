/*
 * Describes each sound as a peak and a list of tones, and has the synthesiser turn that into
 * samples. Small builders make one tone or a group of them, operator+ joins groups, and RecipeOf
 * picks the recipe. LengthOf and MakeSamples both start from RecipeOf, so a clip's stated length
 * comes from the same tones that are heard. Recipes are not kept: each call builds its own afresh.
 */
#include "content/sounds/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/audio/Synthesiser.h"

using engine::Timbre;
using engine::Tone;
using enum engine::Timbre;

namespace {

// Peaks. What a busy wave plays many times a second is quiet, so that the mix keeps its headroom.
constexpr float kFaint = 0.1f;
constexpr float kQuiet = 0.17f;
constexpr float kNormal = 0.28f;
constexpr float kLoud = 0.45f;

// Drone gives its tones this length and MakeSamples passes it on to SynthesiseLoop. Because loops
// are made of drones that start at once, LengthOf gives 2 for them as well.
constexpr float kLoopSeconds = 2;
constexpr float kC5Hz = 523.25f;

using Tones = std::vector<Tone>;

// The peak belongs to the sound as a whole; Gain balances its tones against each other. The
// defaults describe silence.
struct Recipe {
    float peak = 0;
    Tones tones;
};

// The base of the other tone builders. Equal frequencies hold the pitch steady, and whatever is
// not set here keeps Tone's defaults until a recipe chains At, Gain or the like.
Tone Glide(Timbre timbre, float seconds, float fromHz, float toHz) {
    return {.timbre = timbre, .length = seconds, .fromHz = fromHz, .toHz = toHz};
}

/// Semitones count from C5. Every tune is in C major, so that tunes which overlap still agree.
Tone Note(Timbre timbre, float seconds, int semitones) {
    // Twelve semitones double the frequency: 0 gives 523.25 Hz, 12 gives 1046.5 Hz and -12 about
    // 261.6 Hz.
    const float hz = kC5Hz * std::exp2(static_cast<float>(semitones) / 12);
    return Glide(timbre, seconds, hz, hz);
}

// Keep the frequency to whole hertz, as the loops below do: the steady pitch then fits a whole
// number of cycles into the 2 seconds, 262 of them at 131 Hz, and ends where it began.
Tone Drone(Timbre timbre, float hz) {
    return Glide(timbre, kLoopSeconds, hz, hz);
}

// The pitch drops to 30 percent on the way, so that 210 Hz ends at 63 Hz.
Tone Thump(float seconds, float hz) {
    return Glide(Flute, seconds, hz, hz * 0.3f);
}

// A burst of 30 milliseconds, which recipes lay at the start of a longer tone to mark its onset.
Tone Tick(float hz) {
    return Glide(Noise, 0.03f, hz, hz * 0.7f);
}

// The cries string these together with At and leave small gaps: in BattleCry1 the first ends at
// 0.09 s and the second begins at 0.11 s.
Tone Syllable(float seconds, float fromHz, float toHz) {
    return Glide(Voice, seconds, fromHz, toHz).Swell(0.02f).Decay(0.7f);
}

/// Notes one after another, each ringing for `seconds`.
Tones Tune(Timbre timbre, float step, float seconds, std::initializer_list<int> semitones, float start = 0) {
    // The step runs from one onset to the next, so notes overlap when they ring for longer than
    // it. UpgradeBought starts its five notes at 0, 0.05, 0.1, 0.15 and 0.2 s, each 0.35 s long. A
    // step of 0 makes a chord.
    Tones tones;
    for (const int semitone : semitones) {
        tones.push_back(Note(timbre, seconds, semitone).At(start));
        start += step;
    }
    return tones;
}

// Joining leaves start times alone, so both groups sound together unless one was given a later
// start. A bare braced list cannot be an operand in C++, which is why recipes spell out Tones{...}
// beside a plus sign.
Tones operator+(Tones first, const Tones& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Layers a low thump, a noise that sinks along with it and a tick. Boom(0.45f, 190) has a thump of
// 0.315 s under 0.45 s of noise that falls from 1520 to 133 Hz.
Tones Boom(float seconds, float hz) {
    return {Thump(seconds * 0.7f, hz), Glide(Noise, seconds, hz * 8, hz * 0.7f).Decay(2.5f), Tick(2400).Gain(0.5f)};
}

// Both lengths are fixed, so punches differ in pitch alone. At 210 Hz the noise falls from 1470 to
// 420 Hz and is over after 0.07 s, while the thump goes on to 0.13 s.
Tones Punch(float hz) {
    return {Thump(0.13f, hz), Glide(Noise, 0.07f, hz * 7, hz * 2).Gain(0.9f)};
}

// clang-format off
Recipe RecipeOf(Sound sound) {
    using enum Sound;
    // There is no default label, so a compiler that warns of unhandled enumerators can point to a
    // new sound without a recipe.
    switch (sound) {
    case ButtonClick:     return {kNormal, {Glide(Wood, 0.08f, 620, 900), Tick(3000).Gain(0.15f)}};
    case BackButtonClick: return {kNormal, {Glide(Wood, 0.09f, 560, 360), Tick(2200).Gain(0.15f)}};
    case TilePress:       return {kFaint, {Glide(Sine, 0.05f, 320, 400)}};
    case TileRelease:     return {kQuiet, {Glide(Sine, 0.07f, 420, 840)}};
    case UpgradeBought:   return {kNormal, Tune(Bell, 0.05f, 0.35f, {0, 4, 7, 12, 16})};
    case StarEarned:      return {kLoud, Tune(Bell, 0.04f, 0.6f, {7, 12, 19}) + Tones{Thump(0.14f, 260)}};
    // Four rising notes, one more at 0.6 s, then a chord and a run of bells that both enter at
    // 0.74 s. The chord rings for a second and so sets the length, 1.74 s.
    case LevelWon:        return {kLoud, Tune(Brass, 0.12f, 0.2f, {-5, 0, 4, 7}) + Tune(Brass, 0.12f, 0.16f, {4}, 0.6f) +
                                         Tune(Brass, 0, 1, {-12, 0, 4, 7}, 0.74f) + Tune(Bell, 0.07f, 0.7f, {12, 16, 19, 24}, 0.74f)};
    case LevelLost:       return {kNormal, {Syllable(0.26f, 294, 280), Syllable(0.26f, 277, 264).At(0.3f),
                                            Syllable(0.8f, 262, 208).At(0.6f).Vibrato(0.03f, 6)}};

    case CriteriaIncremented:            return {kNormal, Tune(Wood, 0.07f, 0.2f, {4, 7})};
    // Stops on 11, a semitone below the C at 12, and so sounds unfinished; CriteriaCompleted goes
    // from 7 straight to that C.
    case CriteriaPenultimateIncremented: return {kNormal, Tune(Wood, 0.07f, 0.22f, {7, 9, 11})};
    case CriteriaDecremented:            return {kNormal, Tune(Wood, 0.09f, 0.2f, {0, -5})};
    // The flute's 0.24 s is the onset of the fourth bell note, 3 * 0.08, so the two must be
    // changed together.
    case CriteriaCompleted:              return {kLoud, Tune(Bell, 0.08f, 0.55f, {7, 12, 16, 19}) + Tune(Flute, 0, 0.5f, {0}, 0.24f)};
    case CriteriaFailed:                 return {kNormal, Tune(Brass, 0.17f, 0.32f, {-13, -18})};

    case RozedSpawn:    return {kQuiet, {Glide(Sine, 0.18f, 200, 520).Vibrato(0.1f, 28), Tick(700).Gain(0.3f)}};
    case RozedPoofOut:  return {kQuiet, {Glide(Sine, 0.06f, 380, 1100), Glide(Noise, 0.18f, 1800, 500).Gain(0.5f)}};
    case BattleCry1:    return {kQuiet, {Syllable(0.09f, 420, 470), Syllable(0.17f, 520, 680).At(0.11f)}};
    case BattleCry2:    return {kQuiet, {Syllable(0.08f, 560, 500), Syllable(0.08f, 600, 540).At(0.1f), Syllable(0.1f, 660, 580).At(0.2f)}};
    case BattleCry3:    return {kQuiet, {Syllable(0.28f, 380, 600).Vibrato(0.07f, 16)}};
    case BossBattleCry: return {kNormal, {Syllable(0.16f, 150, 135), Syllable(0.16f, 140, 125).At(0.2f),
                                          Syllable(0.4f, 165, 110).At(0.4f).Tremolo(0.5f, 26)}};
    case Death1:        return {kQuiet, {Syllable(0.18f, 700, 380)}};
    case Death2:        return {kQuiet, {Syllable(0.06f, 560, 760), Syllable(0.15f, 640, 330).At(0.07f)}};
    case Death3:        return {kQuiet, {Syllable(0.22f, 560, 280).Vibrato(0.06f, 22)}};
    case BossDeath:     return {kNormal, {Syllable(0.6f, 240, 85).Vibrato(0.06f, 11), Thump(0.25f, 160).At(0.45f)}};
    case SillyDeath1:   return {kQuiet, {Glide(Sine, 0.16f, 700, 1700).Decay(0.2f), Glide(Sine, 0.45f, 1700, 300).At(0.15f).Decay(0.6f)}};
    case SillyDeath2:   return {kQuiet, {Glide(Brass, 0.5f, 330, 110).Tremolo(0.9f, 24).Decay(0.6f)}};
    case CookieStolen:  return {kLoud, {Glide(Noise, 0.08f, 2600, 900), Glide(Noise, 0.08f, 2200, 700).At(0.13f),
                                        Glide(Flute, 0.16f, 340, 150).At(0.27f).Gain(0.5f), Note(Bell, 0.25f, 14).Gain(0.2f)}};

    case WhitePoof:         return {kNormal, {Glide(Noise, 0.26f, 1500, 350).Swell(0.02f), Glide(Sine, 0.12f, 220, 560).Gain(0.6f)}};
    case GlueFire:          return {kFaint, {Glide(Sine, 0.14f, 170, 560).Vibrato(0.22f, 36), Glide(Noise, 0.09f, 900, 1700).Gain(0.3f)}};
    case BlasterFire:       return {kQuiet, {Glide(Flute, 0.13f, 1250, 300), Tick(3200).Gain(0.2f)}};
    case BoomerangFire:     return {kQuiet, {Glide(Noise, 0.38f, 600, 1300).Swell(0.05f).Tremolo(0.95f, 15).Decay(1),
                                             Glide(Sine, 0.38f, 260, 380).Tremolo(0.95f, 15).Gain(0.25f)}};
    case ShurikenFire:      return {kFaint, {Glide(Noise, 0.14f, 2200, 5200).Swell(0.03f), Note(Bell, 0.16f, 26).Gain(0.2f)}};
    case CrossbowFire:      return {kQuiet, {Glide(Brass, 0.22f, 230, 185).Vibrato(0.06f, 42).Decay(3), Glide(Noise, 0.1f, 3000, 1400).Gain(0.5f)}};
    case PotOGoldFire:      return {kFaint, Tune(Bell, 0.04f, 0.2f, {12, 16, 21, 24})};
    case JackOBlasterFire:  return {kQuiet, {Thump(0.18f, 280), Glide(Noise, 0.32f, 380, 1100).Swell(0.04f)}};
    case PunchingGloveFire: return {kQuiet, {Glide(Flute, 0.26f, 150, 400).Vibrato(0.16f, 27)}};
    // The glide ends near C5, the key note of the tunes. The bells enter at 0.42 s, before it
    // stops at 0.5 s, so there is no gap.
    case PowerActivated:    return {kLoud, Tones{Glide(Brass, 0.5f, 130, 523).Swell(0.3f).Vibrato(0.04f, 18).Decay(0.5f)} +
                                           Tune(Bell, 0.05f, 0.4f, {7, 12, 19}, 0.42f)};
    case UfoPoofOut:        return {kNormal, {Glide(Sine, 0.5f, 320, 2000).Vibrato(0.1f, 17).Decay(1), Glide(Noise, 0.35f, 1400, 400)}};

    case SoftImpact:     return {kFaint, {Glide(Wood, 0.06f, 520, 340), Tick(1800).Gain(0.4f)}};
    case HardImpact:     return {kQuiet, {Glide(Wood, 0.09f, 340, 220), Tick(2600).Gain(0.7f)}};
    case Punch1:         return {kNormal, Punch(210)};
    case Punch2:         return {kNormal, Punch(260)};
    case Punch3:         return {kNormal, Punch(320)};
    case Splat:          return {kFaint, {Glide(Noise, 0.13f, 1500, 380).Tremolo(0.6f, 48), Glide(Sine, 0.09f, 460, 160).Gain(0.6f)}};
    case Explosion:      return {kNormal, Boom(0.45f, 190)};
    case HeartExplosion: return {kLoud, Boom(0.8f, 160) + Tones{Note(Bell, 0.5f, 16).At(0.15f).Gain(0.2f), Note(Bell, 0.6f, 12).At(0.27f).Gain(0.2f)}};
    case DoorExplosion:  return {kLoud, Boom(0.7f, 170) + Tune(Wood, 0.08f, 0.09f, {-3, -8, -1, -10}, 0.12f)};

    case CoinPickup:     return {kNormal, {Note(Bell, 0.1f, 14), Note(Bell, 0.35f, 19).At(0.07f)}};
    case SparkPickup:    return {kNormal, {Glide(Brass, 0.14f, 600, 1568).Tremolo(0.7f, 60).Gain(0.6f), Note(Bell, 0.25f, 24).At(0.1f)}};
    case CookiePickup:   return {kNormal, Tune(Wood, 0.06f, 0.2f, {0, 7, 12}) + Tones{Tick(2400)}};
    case CurrencyPickup: return {kNormal, Tune(Bell, 0.055f, 0.45f, {16, 21, 28})};

    // 393 Hz lies 1 Hz above the octave of 196 Hz, so those two drones drift against each other
    // once a second, twice in a loop.
    case FlashlightLoop: return {kFaint, {Drone(Flute, 196).Tremolo(0.3f, 8), Drone(Sine, 393).Gain(0.4f), Drone(Sine, 784).Vibrato(0.01f, 6).Gain(0.15f)}};
    case WhirlwindLoop:  return {kQuiet, {Drone(Noise, 520).Vibrato(0.45f, 1), Drone(Noise, 1300).Vibrato(0.3f, 1.5f).Gain(0.4f)}};
    case TornadoLoop:    return {kQuiet, {Drone(Noise, 300).Vibrato(0.4f, 3), Drone(Sine, 620).Vibrato(0.15f, 1).Gain(0.06f)}};
    case UfoLoop:        return {kFaint, {Drone(Sine, 523).Vibrato(0.09f, 6), Drone(Flute, 131).Tremolo(0.5f, 3).Gain(0.6f)}};
    // The flute's tremolo, at 5.5, runs at half the rate of the noise's 11.
    case SpiderLoop:     return {kFaint, {Drone(Noise, 2400).Tremolo(1, 11), Drone(Flute, 110).Tremolo(1, 5.5f).Gain(0.4f)}};

    // Falls through to the empty recipe, which has no tones and a peak of 0.
    case Count: break;
    }
    return {};
}
// clang-format on

}  // namespace

// True only to the order of the enum: a sound placed after FlashlightLoop is synthesised as a loop
// whatever its recipe holds.
bool IsLoop(Sound sound) {
    return sound >= Sound::FlashlightLoop;
}

// Takes the latest end of a tone, not the sum of lengths, since tones may overlap. BattleCry1 has
// ends at 0.09 and 0.11 + 0.17 = 0.28 s and gives 0.28. A recipe without tones gives 0.
float LengthOf(Sound sound) {
    float seconds = 0;
    for (const Tone& tone : RecipeOf(sound).tones) seconds = std::max(seconds, tone.start + tone.length);
    return seconds;
}

// A loop gets its length from kLoopSeconds, any other sound from its tones alone.
std::vector<float> MakeSamples(Sound sound) {
    const Recipe recipe = RecipeOf(sound);
    return IsLoop(sound) ? engine::SynthesiseLoop(recipe.tones, recipe.peak, kLoopSeconds)
                         : engine::Synthesise(recipe.tones, recipe.peak);
}
