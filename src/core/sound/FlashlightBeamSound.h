#pragma once

#include "core/sound/SoundManager.h"

/// Keeps the flashlight's hum going while its beam is shown.
class FlashlightBeamSound final : public Component {
private:
    void OnEnable() override {
        m_sounds = SoundManager::instance();
        m_sounds->FlashlightOn();
    }

    void OnDisable() override {
        if (m_sounds) m_sounds->FlashlightOff();
    }

    Handle<SoundManager> m_sounds;  // may go first when the app ends
};
