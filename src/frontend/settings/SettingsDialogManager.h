#pragma once

#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// The version, and the ways to reach whoever ships the game. A button whose address is not set is hidden.
class SettingsDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "SettingsDialog";

    static void OnDismissSettingsDialog() { Scenes::Unload(kSceneName); }
    static void EmailSupport();
    static void ShowTermsOfService();
    static void ShowPrivacyPolicy();

    Handle<Text> m_version;
    Handle<SceneObject> m_supportButton;
    Handle<SceneObject> m_termsButton;
    Handle<SceneObject> m_privacyButton;

private:
    void OnEnable() override;
};
