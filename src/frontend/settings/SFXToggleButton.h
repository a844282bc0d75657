#pragma once

#include "core/sound/SoundManager.h"
#include "engine/Prelude.h"

/// Switches the sound effects on and off, and wears a sign while they are off.
class SFXToggleButton final : public Component {
public:
    void ToggleSFX() {
        SoundManager::ToggleEnableSFX();
        ShowState();
    }

    Handle<SceneObject> m_sfxNoSmokingIcon;

private:
    void OnEnable() override { ShowState(); }
    // The settings dialog has a switch of its own, over that of the screen behind it.
    void OnUpdate() override { ShowState(); }

    void ShowState() const { m_sfxNoSmokingIcon->SetActive(!SoundManager::IsSFXEnabled()); }
};
