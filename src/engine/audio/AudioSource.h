#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "platform/SoundDevice.h"

namespace engine {

/// Plays one clip. Without a sound device it still plays, unheard, for the clip's length on the frame clock.
/// Hiding its object stops it.
class AudioSource final : public Component {
public:
    /// Starts from the beginning. Does nothing without a clip or while hidden.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    /// Stops what was playing.
    void SetClip(const AudioClip* clip);

    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    void SetPitch(float pitch) { m_pitch = pitch; }
    void SetVolume(float volume) { m_volume = volume; }
    /// A muted source goes on playing, unheard.
    void SetMute(bool mute) { m_mute = mute; }
    void SetHighPass(bool highPass) { m_highPass = highPass; }

private:
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }

    platform::VoiceSettings CurrentVoiceSettings() const;

    const AudioClip* m_clip = nullptr;
    bool m_loop = false;
    float m_pitch = 1;
    float m_volume = 1;
    bool m_mute = false;
    bool m_highPass = false;

    bool m_isPlaying = false;
    float m_position = 0;  // seconds into the clip
    std::unique_ptr<platform::Voice> m_voice;
};

}  // namespace engine
