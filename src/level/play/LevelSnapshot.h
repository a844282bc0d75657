#pragma once

#include <optional>

#include "core/data/GameInProgressData.h"

class Zi2GameManager;

/// Writes the running level into a snapshot, and rebuilds a level from one.
class LevelSnapshot {
public:
    explicit LevelSnapshot(Zi2GameManager& game) : m_game(game) {}

    GameInProgressData Capture() const;
    // The editor level neither writes nor clears a snapshot.
    void SaveGameInProgress() const;
    void SaveUnlessOver() const;
    void Clear() const;

    /// The snapshot that this level was started from, if any.
    const std::optional<GameInProgressData>& resumed() const { return m_resumed; }

    // The steps of resuming, in order. Each does nothing for a fresh level.
    void TakeFromHandOff();
    void RestoreCounters() const;
    /// The terrain and the obstacles, on a board that has only its tiles.
    void RestoreGround() const;
    /// Roruze, towers and shots, on a board that is otherwise complete.
    void RestorePlay() const;

private:
    void CaptureBoard(GameInProgressData& game) const;
    bool DefaultDoorWasGone() const;
    void RestoreObstacle(const Zi2ObstacleData& saved) const;
    void ReSpawnRozed(const Zi2RozedData& saved) const;
    void RestoreTower(const Zi2TowerData& saved) const;
    void RespawnProjectile(const Zi2ProjectileData& saved) const;

    Zi2GameManager& m_game;
    std::optional<GameInProgressData> m_resumed;
};
