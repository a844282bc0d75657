#pragma once

// Dialogs that do nothing but answer their buttons.

#include "level/Zi2GameManager.h"

class GenericDialog final : public Component {
public:
    void Show() const { Object().SetActive(true); }
    void Hide() const { Object().SetActive(false); }
};

/// Stands in for the pause menu while it asks.
class RestartConfirmation final : public Component {
public:
    static void RestartLevel() { Zi2GameManager::Instance().controls.RestartLevel(); }
    static void BackToPauseMenu() { Zi2GameManager::Instance().controls.BackToPauseMenu(); }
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
