/*
 * Synthesises every sound and measures the raw samples, with no device involved. Length, loudness,
 * peak and uniqueness are checked for all of them; after that a loop must join up with its own
 * start, while any other sound must begin and end near silence.
 */
#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "content/sounds/SoundRecipes.h"
#include "engine/audio/Synthesiser.h"

namespace {

constexpr std::size_t kEdgeSamples = 4;
constexpr std::size_t kWindowSamples = 2205;  // 50 ms

float Loudness(std::span<const float> samples) {
    float energy = 0;
    for (const float sample : samples) {
        energy += sample * sample;
    }
    // Needs at least one sample, since an empty span would divide zero by zero.
    return std::sqrt(energy / static_cast<float>(samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float LargestStep(std::span<const float> samples) {
    float step = 0;
    // Starts at the second sample because each step looks back by one; a single sample gives 0.
    for (std::size_t i = 1; i < samples.size(); ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    }
    return step;
}

void ExpectSilentEnds(std::span<const float> samples) {
    EXPECT_LT(Peak(samples.first(kEdgeSamples)), 0.005f);
    EXPECT_LT(Peak(samples.last(kEdgeSamples)), 0.005f);
}

void ExpectNoSeam(std::span<const float> samples) {
    // On repeat the last sample is followed by the first, so that jump may hardly exceed the steps
    // the sound makes anyway. If the largest step in the closing window is 0.02, the jump may be
    // up to 0.022.
    EXPECT_LE(std::abs(samples.front() - samples.back()), 1.1f * LargestStep(samples.last(kWindowSamples)));
    EXPECT_GT(Loudness(samples.first(kWindowSamples)), Loudness(samples) / 3) << "it fades in";
    EXPECT_GT(Loudness(samples.last(kWindowSamples)), Loudness(samples) / 3) << "it fades out";
}

TEST(SoundRecipes, EverySoundIsAudibleDistinctAndFreeOfClippingAndClicks) {
    std::set<std::vector<float>> heard;
    for (int index = 0; index < static_cast<int>(Sound::Count); ++index) {
        SCOPED_TRACE(testing::Message() << "sound " << index);
        const auto sound = static_cast<Sound>(index);
        const std::vector<float> samples = MakeSamples(sound);
        // Must come before the helpers, which cut windows of this size from both ends; a shorter
        // span would make those cuts undefined.
        ASSERT_GE(samples.size(), kWindowSamples);
        EXPECT_NEAR(static_cast<float>(samples.size()) / engine::kSynthesisRate, LengthOf(sound), 0.001f);
        EXPECT_GT(Loudness(samples), 0.01f);
        EXPECT_LE(Peak(samples), 0.5f) << "two of these at once would clip";
        // Insertion fails only when an earlier sound has exactly the same samples, so near copies
        // still pass.
        EXPECT_TRUE(heard.insert(samples).second);
        if (IsLoop(sound)) {
            ExpectNoSeam(samples);
        } else {
            ExpectSilentEnds(samples);
        }
    }
}

}  // namespace
