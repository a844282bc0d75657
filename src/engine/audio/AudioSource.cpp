/*
 * Drives one platform voice for one clip: Play makes the voice, OnLateUpdate hands it the current
 * settings and counts the position, and Stop drops it. A voice exists whenever m_isPlaying is set
 * between calls, and OnLateUpdate relies on that.
 */
#include "engine/audio/AudioSource.h"

#include "engine/FrameClock.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!m_clip || !Object().IsActiveInScene()) return;
    m_isPlaying = true;
    m_position = 0;
    // Without a device samples() is not called, which spares a lazily made clip its making.
    const auto samples = platform::HasSoundDevice() ? std::span{m_clip->samples()} : std::span<const float>{};
    m_voice = std::make_unique<platform::Voice>(samples, m_clip->sampleRate(), CurrentVoiceSettings());
}

void AudioSource::Stop() {
    m_isPlaying = false;
    m_voice.reset();
}

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    m_clip = clip;
}

void AudioSource::OnLateUpdate() {
    if (!m_isPlaying) return;
    m_voice->Apply(CurrentVoiceSettings());
    // Pitch shortens the clip: 3 seconds at pitch 2 end after 1.5.
    m_position += RealFrameTime() * m_pitch;
    // The device starts a little after the frame clock, and must not lose the clip's end to that.
    if (!m_loop && m_position >= m_clip->length() && !m_voice->IsSounding()) Stop();
}

platform::VoiceSettings AudioSource::CurrentVoiceSettings() const {
    return {.volume = m_mute ? 0 : m_volume, .pitch = m_pitch, .loop = m_loop, .highPass = m_highPass};
}

}  // namespace engine
