#pragma once

#include "engine/Prelude.h"

class Zi2GameManager;
class Zi2GameTile;

/// Changes the board's shape during play: tiles drop out and in, one after another, while game time is held.
class LevelPhases {
public:
    explicit LevelPhases(Zi2GameManager& game) : m_game(game) {}

    void HandleRequestAdvancePhase() { AdvanceToNextPhase(); }
    /// Does nothing in the last phase. While the board is still changing, the advance waits its turn.
    void AdvanceToNextPhase();
    /// Goes on with the change of a snapshot that was taken before its tiles had dropped.
    void FinishInterruptedAdvance();
    /// Lights the tiles that the next phase changes, and cracks the land that will fall, if `enableShowPhaseHintGlow`
    /// is set. Also after each tile of a change has dropped, so that it glows for what the next change does to it.
    void ShowHints() const;
    /// From an advance until its tiles have dropped, and a frame beyond.
    bool IsChanging() const { return m_change.IsRunning(); }
    /// Whether the tile is land once the board has settled into the phase being played.
    bool StandsOnceSettled(const Zi2GameTile& tile) const;
    /// Whether the tile glows for the next change once the board has settled into the phase being played.
    bool GlowsOnceSettled(const Zi2GameTile& tile) const { return Glows(tile, StandsOnceSettled(tile)); }

    int m_currentLevelPhase = 0;  // 0 is the starting board
    bool enableShowPhaseHintGlow = true;

private:
    Task BlockSavingGameInProgress();
    Task WaitForBoardToSettle() const;
    void StartCascade() const;
    /// Against the land as it stands: at a change before any of its tiles has dropped, and then as each drops.
    void ShowHintGlow() const;
    bool Glows(const Zi2GameTile& tile, bool isShown) const;
    /// Cracks the land that this change or the next takes away. Land keeps its cracks until it has dropped.
    void ShowFallWarnings() const;
    bool MatchesPhase(const Zi2GameTile& tile) const;
    bool BoardMatchesPhase() const;
    bool HasPhase(int phase) const;

    Zi2GameManager& m_game;
    RunningTask m_change;
    int m_waitingAdvances = 0;
};
