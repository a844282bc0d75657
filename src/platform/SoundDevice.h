#pragma once

#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Opens the machine's sound output for this run. False, and the game is silent, when there is none.
bool OpenSoundDevice();
/// Opens an output that is heard only through RenderSound.
bool OpenLoopbackSoundDevice(int sampleRate);
/// The next `count` mono samples of the loopback output.
std::vector<float> RenderSound(int count);
/// Holds all sound while the app is in the background.
void PauseSoundDevice(bool paused);

/// Mono samples from -1 to 1. The device keeps its own copy for as long as `owner` lives.
struct SoundSamples {
    std::shared_ptr<const void> owner;
    std::span<const float> samples;
    int sampleRate = 0;
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool highPass = false;
};

/// One sound being heard. It starts when made and stops when destroyed. Without a device, or when the device has
/// no voice to spare, it is silent.
class Voice {
public:
    Voice(const SoundSamples& sound, const VoiceSettings& settings);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Apply(const VoiceSettings& settings);
    /// False once the sound has ended, and always for a silent voice.
    bool IsSounding() const;

private:
    struct Native;
    std::unique_ptr<Native> m_native;
};

}  // namespace platform
