#pragma once

class Zi2GameManager;

/// Records a win or a loss, of which the first stands, and shows its dialog after a moment.
class LevelEnd {
public:
    explicit LevelEnd(Zi2GameManager& game) : m_game(game) {}

    void HandleGameWon();
    void HandleGameLost();
    /// For a game that was saved after its end, and whose result is therefore stored already.
    void ShowDialogOfFinishedGame();
    /// One frame of a level that is over.
    void Update();

    bool youWon = false;
    // Seconds of game time.
    float showGameOverDialogDelay = 0;
    float youWinGloryTime = 1.5f;
    float youLoseShameTime = 1.5f;

private:
    void End(bool won);
    void StoreWin() const;
    void AnnounceUnlocks(int levelSlot) const;
    void ShowDialog() const;

    Zi2GameManager& m_game;
};
