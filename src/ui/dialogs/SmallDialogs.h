#pragma once

// Dialogs that do nothing but answer their buttons.

#include "level/Zi2GameManager.h"

class GenericDialog final : public Component {
public:
    void Show() const { Object().SetActive(true); }
    void Hide() const { Object().SetActive(false); }
};

/// Stands in for the pause menu while it asks. Its buttons do nothing outside a level.
class RestartConfirmation final : public Component {
public:
    static void RestartLevel() {
        if (const Zi2GameManager* game = Zi2GameManager::Find()) game->controls.RestartLevel();
    }
    static void BackToPauseMenu() {
        if (const Zi2GameManager* game = Zi2GameManager::Find()) game->controls.BackToPauseMenu();
    }
};

class StarChallengeInstructionsDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "StarChallengeInstructionsDialog";

    static void OnDismissDialog() { Scenes::Unload(kSceneName); }
};

class MasteryChallengeInstructionsDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "MasteryChallengeInstructionsDialog";

    static void OnDismissDialog() { Scenes::Unload(kSceneName); }
};
