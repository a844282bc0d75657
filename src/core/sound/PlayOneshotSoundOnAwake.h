/*
 * Plays its clip once, within the sound manager's limits, when created.
 */
#pragma once

#include "core/sound/SoundManager.h"

class PlayOneshotSoundOnAwake final : public Component {
public:
    SoundClip m_audioClip = nullptr;

private:
    void OnCreate() override { SoundManager::PlayOneShot(m_audioClip); }
};
