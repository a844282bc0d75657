#pragma once

#include "core/balance/TowerData.h"
#include "ui/menus/TileMenuButton.h"

class TowerBrain;
class Zi2GameTile;

/// Sells a tower; or upgrades it, activates it, or lights its fuse.
class Zi2SellUpgradeMenuButton final : public TileMenuButton {
public:
    using Type = TowerData::SellUpgradeButtonType;

    /// Whether a twist keeps the tower from a level that it could otherwise reach.
    static bool TwistForbidsUpgrade(const TowerBrain& tower);
    static bool TwistForbidsSelling(const TowerBrain& tower);

    void InitButton(Type type, Zi2GameTile& tile);
    void OnTapButton() const;

private:
    void OnEnable() override { Object().SetLocalScale(1); }
    void OnStart() override { StartTask(GrowIn(kGrowSpeed)); }
    void OnUpdate() override { UpdateAppearance(); }

    void UpdateAppearance();
    std::string_view IconPath() const;
    void ShowUpgrade();
    void ShowSale();
    bool HasNextLevel() const;
    bool CanActivate() const;
    void UpgradeOrActivateTower() const;
    void SellTower() const;

    Type buttonType = Type::Sell;
    Handle<TowerBrain> myTower;
    Handle<Zi2GameTile> myGameTile;
};
