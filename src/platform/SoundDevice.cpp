/*
 * Plays mono float samples through OpenAL, on the default device or on a loopback one whose mix is
 * fetched as samples. One current output is kept for the run, and each voice made on it owns a
 * source and a buffer and holds a share of that output. Without an output, voices stay silent and
 * rendering gives zeros, so callers need not check first.
 */
#include "platform/SoundDevice.h"

#include <algorithm>
#include <array>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/RunState.h"

namespace platform {
namespace {

constexpr float kHighPassLowGain = 0.05f;  // what the filter leaves of the low frequencies
// Apply lifts lower pitches to this, so 0 or a negative pitch plays at a hundredth of the speed.
constexpr float kLowestPitch = 0.01f;

/// An open device with its context current.
class Output {
public:
    /// Takes the device over, also when it fails.
    static std::shared_ptr<Output> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_shared<Output>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Output(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
        // The al calls below act on the current context, so this comes first.
        alcMakeContextCurrent(context);
        alGenFilters(1, &m_highPass);
        // The type must be set before the gain, which only a high-pass filter has.
        alFilteri(m_highPass, AL_FILTER_TYPE, AL_FILTER_HIGHPASS);
        alFilterf(m_highPass, AL_HIGHPASS_GAINLF, kHighPassLowGain);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        alDeleteFilters(1, &m_highPass);
        // Takes the context out of use before it is destroyed; the device can be closed only once
        // it has no context left.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    ALCdevice* device() const { return m_device; }
    ALuint highPass() const { return m_highPass; }

private:
    ALCdevice* m_device;
    ALCcontext* m_context;
    ALuint m_highPass = 0;
};

struct SoundState {
    std::shared_ptr<Output> output;
};

std::shared_ptr<Output>& CurrentOutput() {
    return RunState<SoundState>().output;
}

}  // namespace

bool OpenSoundDevice() {
    // Without this the old output would still be held while the new device is being opened.
    CurrentOutput().reset();
    CurrentOutput() = Output::Open(alcOpenDevice(nullptr), nullptr);
    return CurrentOutput() != nullptr;
}

bool OpenLoopbackSoundDevice(int sampleRate) {
    // Pairs of key and value, ended by 0. Mono floats let RenderSound use one vector element for
    // each sample frame.
    const std::array<ALCint, 7> format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    CurrentOutput().reset();
    CurrentOutput() = Output::Open(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
    return CurrentOutput() != nullptr;
}

std::vector<float> RenderSound(int count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    if (CurrentOutput()) alcRenderSamplesSOFT(CurrentOutput()->device(), samples.data(), count);
    return samples;
}

bool HasSoundDevice() {
    return CurrentOutput() != nullptr;
}

// Stops or resumes the mixing of the whole device, so voices go on from where they were.
void PauseSoundDevice(bool paused) {
    if (CurrentOutput()) (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(CurrentOutput()->device());
}

// The share in the output keeps its context in existence for as long as the voice has a source and
// a buffer.
struct Voice::Native {
    std::shared_ptr<Output> output;
    ALuint source;
    ALuint buffer;
};

Voice::Voice(std::span<const float> samples, int sampleRate, const VoiceSettings& settings) {
    if (!CurrentOutput() || samples.empty()) return;
    ALuint source = 0;
    // Clears any older error, so that the check below concerns alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    // The number of sources is limited. A voice that gets none has no m_native, and its other
    // methods then do nothing or report silence.
    if (alGetError() != AL_NO_ERROR) return;

    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the caller's span need not outlive the constructor.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 sampleRate);
    // Must come before Apply, which returns at once while m_native is empty.
    m_native = std::make_unique<Native>(Native{CurrentOutput(), source, buffer});
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(settings);
    alSourcePlay(source);
}

Voice::~Voice() {
    if (!m_native) return;
    // The source goes first, as a buffer still attached to one cannot be deleted.
    alDeleteSources(1, &m_native->source);
    alDeleteBuffers(1, &m_native->buffer);
}

void Voice::Apply(const VoiceSettings& settings) {
    if (!m_native) return;
    const ALuint source = m_native->source;
    alSourcef(source, AL_GAIN, std::clamp(settings.volume, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSourcei(source, AL_LOOPING, settings.loop);
    // All voices of an output share its one filter; AL_FILTER_NULL takes it off again when the
    // setting is turned off.
    alSourcei(source, AL_DIRECT_FILTER,
              settings.highPass ? static_cast<ALint>(m_native->output->highPass()) : AL_FILTER_NULL);
}

bool Voice::IsSounding() const {
    // This start value makes a voice without a source count as not sounding.
    ALint state = AL_STOPPED;
    if (m_native) alGetSourcei(m_native->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace platform
