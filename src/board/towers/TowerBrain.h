#pragma once

#include <optional>

#include "core/data/GameInProgressData.h"
#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

class RechargeIndicator;
class TowerTurret3D;
class UpgradeIndicator;

/// Sent to a charged power tower to start its period.
inline constexpr Message<> kOnActivate{"OnActivate"};

/// The root of every tower, on a child of its tile: what the tower is, what it is worth, and how far it has charged.
class TowerBrain final : public Component {
public:
    /// The shot of a tower of that kind and level; null for one that fires none.
    static const Template* GetProjectilePrefab(TowerType towerType, int towerLevel);

    TileCoords Tile() const;
    void SetReady(bool ready);

    /// The whole tower, with its turret, battery or bank.
    Zi2TowerData Save() const;
    /// For a tower that has just been rebuilt at its saved level. One that was saved while active comes back charging.
    void Restore(const Zi2TowerData& data);

    // From the template.
    TowerType towerType = TowerType::None;
    int towerLevel = 1;
    int upgradeCost = 0;
    const Template* upgradeToThisTowerPrefab = nullptr;  // null at the last level
    int sellValue = 0;
    Handle<TowerTurret3D> myTurret3D;
    const Template* poofPrefab = nullptr;
    bool activateInsteadOfUpgrade = false;
    float rechargeSpeedPerSecond = 0;  // of a full charge
    float maxActiveTime = 0;           // seconds
    Handle<SceneObject> readySprite;
    // A tower has only the indicators that it has anchors for.
    Handle<SceneObject> upgradeIndicatorAnchor;
    Handle<SceneObject> batteryPoweredIndicatorAnchor;
    Handle<SceneObject> rechargeIndicatorAnchor;

    bool activateIsReady = false;
    float currentChargePercentage = 0;  // 1 is full, and it goes on growing
    bool isActive = false;
    /// Set while it is being sold, so that counts of the board's towers pass over it.
    bool sellPending = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnActivate();
    bool IsPowerTower() const;
    bool IsFuseBurning() const;
    void CreateIndicators();
    void ShowIndicators();

    Handle<UpgradeIndicator> myUpgradeIndicator;
    Handle<UpgradeIndicator> myBatteryPoweredIndicator;
    Handle<RechargeIndicator> myRechargeIndicator;
    mutable std::optional<TileCoords> m_tile;
};
