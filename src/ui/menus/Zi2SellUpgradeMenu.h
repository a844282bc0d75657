#pragma once

#include "ui/menus/TileMenu.h"

class TowerBrain;
class Zi2SellUpgradeMenuButton;

/// The menu over a tower. It shows the tower's range, and closes when the tower is gone.
class Zi2SellUpgradeMenu final : public TileMenu {
public:
    Handle<RectTransform> topRow;
    Handle<RectTransform> bottomRow;
    Handle<Zi2SellUpgradeMenuButton> topButton;
    Handle<Zi2SellUpgradeMenuButton> bottomButton;
    Handle<SceneObject> upgradeTwistLabel;
    Handle<SceneObject> sellTwistLabel;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    /// A request while the menu is open closes it.
    void HandleShowSellUpgradeMenu(int i, int j);
    void HandleHideSellUpgradeMenu() { Hide(); }
    void Show();
    void Hide();
    void UpdatePosition() { PlaceOverTile({topRow, bottomRow}); }
    SceneObject* RangeSprite() const;
    Task AlphaRangeSpriteIn(float growSpeed);

    Handle<TowerBrain> myTower;
};
