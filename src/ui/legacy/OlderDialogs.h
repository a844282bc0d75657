/*
 * Passes button taps on to the level's play controls. The pause panel finds the level's manager
 * itself when it starts, while the game-over panel works with the one it is given.
 */
#pragma once

// The buttons of the older pause and game-over panels.

#include "level/Zi2GameManager.h"

/// Its buttons do nothing outside a level.
class PauseMenu final : public Component {
public:
    void QuitGame() const { Forward(&PlayControls::QuitGame); }
    void ClosePauseMenu() const { Forward(&PlayControls::ClosePauseMenu); }
    void OpenRestartConfirmationDialog() const { Forward(&PlayControls::OpenRestartConfirmationDialog); }

private:
    void OnStart() override { zi2gameManager = Zi2GameManager::Find(); }

    // The one null test for all the buttons; an operation must be a const method of PlayControls.
    void Forward(void (PlayControls::*operation)() const) const {
        if (zi2gameManager) (zi2gameManager->controls.*operation)();
    }

    Handle<Zi2GameManager> zi2gameManager;
};

class GameOverSummary final : public Component {
public:
    static void ShowGameCenterLeaderboard() { PlayControls::ShowGameCenterLeaderboard(); }
    void QuitGame() const { gameManager->controls.QuitGame(); }
    void RestartLevel() const { gameManager->controls.RestartLevel(); }

    // Must be set before QuitGame or RestartLevel is called.
    Handle<Zi2GameManager> gameManager;
};
