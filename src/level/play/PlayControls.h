#pragma once

class Zi2GameManager;

/// What the buttons and menus around the board do: pausing, speed, quitting and restarting.
class PlayControls {
public:
    explicit PlayControls(Zi2GameManager& game) : m_game(game) {}

    static bool IsPaused();
    /// The very first level cannot be paused, nor can one that is over.
    void PauseGame() const;
    void UnpauseGame() const;
    /// A paused game stays paused.
    void SetGameSpeed1x() const;
    void SetGameSpeed2x() const;

    void OpenPauseMenu();
    /// A game that was paused before the menu opened stays paused.
    void ClosePauseMenu() const;
    void OpenRestartConfirmationDialog() const;
    void BackToPauseMenu() const;
    void DismissLevelIntroDialog() const;

    void QuitGame() const;
    /// To the first world's levels. The saved game stays.
    static void QuitFromNews();
    void RestartLevel() const;
    void HandleGoingToBackground();
    /// A level has no leaderboard to show; those of the challenges open from world select.
    static void ShowGameCenterLeaderboard() {}

private:
    void SetPaused(bool paused) const;
    void SetSpeed(bool doubled) const;
    static void PauseAllLoopingSounds(bool pause);

    Zi2GameManager& m_game;
    bool wasPausedWhenMenuDialogOpened = false;
};
