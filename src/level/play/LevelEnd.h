#pragma once

#include <optional>
#include <string>
#include <vector>

class Zi2GameManager;

/// Records a win or a loss, of which the first stands, and shows its dialog after a moment. A win pays its loot at
/// once, which the dialog then shows.
class LevelEnd {
public:
    explicit LevelEnd(Zi2GameManager& game) : m_game(game) {}

    /// The win dialog shows the loot in two trays, each with the half.
    static constexpr int kLootTrays = 2;
    /// Whether a win of the running level pays loot.
    static bool PaysLoot();
    /// In the running level's world currency.
    static int LootPerTray(int stars);

    void HandleGameWon();
    void HandleGameLost();
    /// For a game that was saved after its end. Its win is stored already; its loss is stored again, in case that
    /// failed before.
    void ShowDialogOfFinishedGame();
    /// One frame of a level that is over.
    void Update();

    bool youWon = false;
    /// What the win paid into each tray of its dialog, once it is on disk; empty when it paid nothing here.
    std::optional<int> lootPerTray;
    // Seconds of game time.
    float showGameOverDialogDelay = 0;
    float youWinGloryTime = 1.5f;
    float youLoseShameTime = 1.5f;

private:
    void End(bool won);
    void StoreWin();
    void StoreLoss() const;
    std::vector<std::string> Unlocks(int levelSlot) const;
    void ShowDialog() const;

    Zi2GameManager& m_game;
};
