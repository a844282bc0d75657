/*
 * Checks how long an audio source plays and how loud it is heard. Each step of the app is paired
 * with one frame's worth of rendered samples, which Listen gathers for the tests to measure;
 * without a device, frames are counted instead.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"
#include "support/TestApp.h"

namespace {

constexpr int kSampleRate = 30'000;
// 1000 samples, so that sound and game advance by the same thirtieth of a second.
constexpr int kSamplesPerFrame = kSampleRate / 30;

// A sine with a peak of 0.5. At 60 hertz a cycle takes 500 samples, so half a second holds 30
// cycles.
AudioClip Tone(float hertz, float seconds) {
    std::vector<float> samples;
    for (float sample = 0; sample < seconds * kSampleRate; ++sample) {
        samples.push_back(0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz * sample / kSampleRate));
    }
    return {samples, kSampleRate};
}

class Audio : public testing::Test {
protected:
    Audio() { source.SetClip(&tone); }

    std::vector<float> Listen(int frames) {
        std::vector<float> heard;
        for (int frame = 0; frame < frames; ++frame) {
            app->Step();
            const std::vector<float> samples = platform::RenderSound(kSamplesPerFrame);
            heard.insert(heard.end(), samples.begin(), samples.end());
        }
        return heard;
    }

    /// The peak level, once the last change has settled.
    float Loudness() {
        Listen(2);
        const std::vector<float> heard = Listen(2);
        return *std::max_element(heard.begin(), heard.end());
    }

    int FramesUntilItEnds() {
        int frames = 0;
        // The cap ends the count for a looping source, which then yields 100.
        for (source.Play(); source.IsPlaying() && frames < 100; ++frames) app->Step();
        return frames;
    }

    // Declared before the app, and so destroyed after it, because the source is given a pointer to
    // this clip.
    const AudioClip tone = Tone(60, 0.5f);
    TestApp app;
    AudioSource& source = Scenes::Current().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(Audio, WithoutADeviceASourceLastsAsLongAsItsClipWhateverTheTimeScale) {
    Shared<FrameClock>().timeScale = 0;
    EXPECT_NEAR(FramesUntilItEnds(), 15, 1);
    source.SetPitch(3);
    EXPECT_NEAR(FramesUntilItEnds(), 5, 1);
    source.SetLoop(true);
    EXPECT_EQ(FramesUntilItEnds(), 100);
}

TEST_F(Audio, VolumeMuteFilterAndHidingAreHeardWhileALoopPlays) {
    ASSERT_TRUE(platform::OpenLoopbackSoundDevice(kSampleRate));
    source.SetLoop(true);
    source.Play();
    const float full = Loudness();
    EXPECT_GT(full, 0.3f);

    source.SetVolume(0.5f);
    EXPECT_NEAR(Loudness(), full / 2, 0.02f);
    source.SetVolume(1);
    source.SetHighPass(true);
    EXPECT_LT(Loudness(), full / 4);
    source.SetHighPass(false);
    source.SetMute(true);
    EXPECT_LT(Loudness(), 0.001f);
    source.SetMute(false);
    EXPECT_NEAR(Loudness(), full, 0.02f) << "past the clip's end by now";
    source.Object().SetActive(false);
    EXPECT_LT(Loudness(), 0.001f);
}

TEST_F(Audio, DoublePitchPlaysEveryCycleInHalfTheTime) {
    ASSERT_TRUE(platform::OpenLoopbackSoundDevice(kSampleRate));
    source.SetPitch(2);
    source.Play();
    // At double pitch the clip lasts 7.5 frames, so nine hear all of it.
    const std::vector<float> heard = Listen(9);
    int cycles = 0;
    // Counts the moments when the wave rises through 0.1, which happens once a cycle and not in
    // silence.
    for (std::size_t i = 1; i < heard.size(); ++i) cycles += heard[i - 1] < 0.1f && heard[i] >= 0.1f;
    EXPECT_EQ(cycles, 30);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
