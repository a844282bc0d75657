#pragma once

#include "engine/Prelude.h"

/// The buttons of the main menu that the game had before it opened on world select.
class MotherBrain_MainMenu final : public Component {
public:
    static void OnStartButton() { GoToLevelSelect(); }
    static void GoToLevelSelect();
    static void OpenLevelEditor();
    /// Does nothing without a saved game.
    static void ResumeGIP();
    static void OnOpenSettingsDialog();
    static void OnShowGameCenter();

    Handle<SceneObject> m_gameCenterButton;  // appears once the player is signed in

private:
    void OnCreate() override { m_gameCenterButton->SetActive(false); }
    void OnUpdate() override;
};
