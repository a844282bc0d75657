#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

class Board;

/// The time in which a power tower's board-wide effect runs. There is at most one at a time.
class PowerPeriod {
public:
    explicit PowerPeriod(const Board& board) : m_board(board) {}

    void Start(TowerType type, float seconds);
    /// Counts down on game time. At the end the giant leaves and the power towers begin to charge again.
    void Update();
    /// For a level that is being left: the whirlwind's sound would outlive it.
    void Abandon();
    /// The cloud in which a giant comes and goes, and a power tower is set off; `scale` is that of what it covers.
    SceneObject& ShowGiantPoof(Vec3 groundPosition, Vec3 scale = Vec3{1}) const;

    bool powerTowerIsActive() const { return _powerTowerIsActive; }
    bool Runs(TowerType type) const { return _powerTowerIsActive && activePowerTowerType == type; }

    TowerType activePowerTowerType = TowerType::None;  // stays set when the period is over
    float maxActiveTime = 0;                           // seconds
    float activeTimeRemaining = 0;                     // seconds
    Handle<SceneObject> mySpider;                      // the summoned giant, spider or UFO

private:
    void SetPowerTowerIsActive(bool isActive);
    void OnDeactivatePowerTower();

    const Board& m_board;
    bool _powerTowerIsActive = false;
};
