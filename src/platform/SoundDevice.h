#pragma once

#include <memory>
#include <span>
#include <vector>

namespace platform {

/// Opens the machine's sound output for this run. False, and the game is silent, when there is none.
bool OpenSoundDevice();
/// Opens an output that is heard only through RenderSound.
bool OpenLoopbackSoundDevice(int sampleRate);
bool HasSoundDevice();
/// The next `count` mono samples of the loopback output.
std::vector<float> RenderSound(int count);
/// Holds all sound while the app is in the background.
void PauseSoundDevice(bool paused);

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
    /// Takes a copy of the samples, which are mono, from -1 to 1.
    Voice(std::span<const float> samples, int sampleRate, const VoiceSettings& settings);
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
